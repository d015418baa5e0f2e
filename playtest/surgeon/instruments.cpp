#include "playtest/surgeon/instruments.h"

#include <fmt/format.h>

#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"
#include "playtest/locate.h"
#include "playtest/surgeon/screen_parts.h"
#include "tools/tool_fun_mgr.h"

namespace playtest {
namespace {

constexpr float kSlideSeconds = 0.4f;  // the drawer slides in 9 frames

// The tool bar's grid: its first child is the prototype cell, then a cell for each model of the bar.
engine::Grid* ToolGrid(engine::World& world) {
    for (auto& grid : world.FindObjectsOfType<engine::Grid>()) {
        if (grid->gameObject().transform().childCount() > 1) return grid.ifAlive();
    }
    return nullptr;
}

}  // namespace

std::string_view ToolTypeName(ToolType kind) {
    switch (kind) {
        case ToolType::Knife: return "scalpel";
        case ToolType::Needle: return "needle";
        case ToolType::Retractor: return "retractor";
        case ToolType::Lazer: return "laser";
        case ToolType::Heart: return "replacement organ";
        case ToolType::Hammer: return "hammer";
        case ToolType::Bandage: return "gauze";
        case ToolType::Saw: return "saw";
        case ToolType::Syringe: return "syringe";
        case ToolType::TweezersCutton: return "swab forceps";
        case ToolType::Tweezers: return "forceps";
        case ToolType::Spray: return "spray";
        default: return "instrument";
    }
}

engine::Object* Instruments::InHand() const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    return tools ? tools->curTool.ifAlive() : nullptr;
}

bool Instruments::Holding(ToolType kind) const {
    engine::Object* tool = InHand();
    auto driver = tool ? tool->GetComponent<ToolFunMgr>() : nullptr;
    return driver && driver->curType == kind;
}

// Cell i + 1 is the cell of the model at place i of the bar.
engine::Object* Instruments::Cell(ToolType kind) const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Grid* grid = ToolGrid(eyes_.world());
    if (!tools || !grid) return nullptr;
    for (size_t i = 0; i < tools->toolList.size(); i++) {
        engine::Object* model = tools->toolList[i].ifAlive();
        auto named = model ? model->GetComponent<GenerateToolByName>() : nullptr;
        if (!named || named->toolType != kind) continue;
        return grid->gameObject().transform().GetChild(int(i) + 1).ifAlive();
    }
    return nullptr;
}

bool Instruments::OpenDrawer(std::string& why) {
    auto handle = eyes_.Button(parts::DrawerHandle);
    if (!handle) {
        why = "the drawer's handle is not on screen";
        return false;
    }
    hand_.Tap(*handle);
    hand_.Watch(kSlideSeconds);
    return true;
}

// Drags the list until the cell sits inside the drawer's view; false when the list cannot bring it there.
bool Instruments::ScrollTo(engine::Object& cell) {
    for (int tries = 0; tries < 6 && !eyes_.Button(&cell); tries++) {
        auto* scroll = eyes_.world().FindObjectOfType<engine::ScrollView>().ifAlive();
        auto at = WidgetCentre(cell);
        if (!scroll || !at) return false;
        auto view = WidgetCentre(scroll->gameObject());
        if (!view) return false;
        // Half a screen at most per drag, towards the middle of the view.
        float dy = glm::clamp(view->y - at->y, -eyes_.screen().y / 2, eyes_.screen().y / 2);
        hand_.Stroke({*view, {view->x, view->y + dy}}, 0.2f);
    }
    return bool(eyes_.Button(&cell));
}

bool Instruments::TakeUp(ToolType kind, std::string& why) {
    if (Holding(kind)) return true;
    engine::Object* cell = Cell(kind);
    if (!cell) {
        why = fmt::format("the tool bar has no cell for the {}", ToolTypeName(kind));
        return false;
    }
    if (!eyes_.Button(cell) && !OpenDrawer(why)) return false;
    if (!ScrollTo(*cell)) {
        why = fmt::format("the cell of the {} does not come into view in the drawer", ToolTypeName(kind));
        return false;
    }
    hand_.Tap(*eyes_.Button(cell));
    if (!hand_.WatchFor([&] { return Holding(kind); }, 1)) {
        why = fmt::format("a tap on the cell of the {} does not put it in hand", ToolTypeName(kind));
        return false;
    }
    return true;
}

bool Instruments::PutAway(std::string& why) {
    if (!InHand()) return true;
    auto cancel = eyes_.Button(parts::CancelButton);
    if (!cancel) {
        why = "the cancel button is not on screen while an instrument is in hand";
        return false;
    }
    hand_.Tap(*cancel);
    if (!hand_.WatchFor([&] { return !InHand(); }, 1)) {
        why = "the cancel button does not put the instrument away";
        return false;
    }
    return true;
}

}  // namespace playtest
