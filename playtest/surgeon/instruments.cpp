#include "playtest/surgeon/instruments.h"

#include <fmt/format.h>

#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/grid.h"
#include "playtest/locate.h"
#include "playtest/surgeon/advice_reader.h"
#include "playtest/surgeon/screen_parts.h"
#include "tools/tool_fun_mgr.h"

namespace playtest {
namespace {

constexpr float kSlideSeconds = 0.4f;  // the drawer slides in 9 frames
constexpr float kDrawerEdge = 0.1f;    // the share of the screen height at top and bottom where cells are cut off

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
    engine::Grid* grid = parts::ToolGrid();
    if (!tools || !grid) return nullptr;
    for (size_t i = 0; i < tools->toolList.size(); i++) {
        engine::Object* model = tools->toolList[i].ifAlive();
        auto named = model ? model->GetComponent<GenerateToolByName>() : nullptr;
        if (!named || named->toolType != kind) continue;
        return grid->gameObject().transform().GetChild(int(i) + 1).ifAlive();
    }
    return nullptr;
}

// The drawer is open when some cell of it can be tapped.
bool Instruments::DrawerOpen() const {
    engine::Grid* grid = parts::ToolGrid();
    if (!grid) return false;
    for (engine::Object* cell : Eyes::ChildrenOf(&grid->gameObject())) {
        if (eyes_.Button(cell)) return true;
    }
    return false;
}

bool Instruments::OpenDrawer(std::string& why) {
    auto handle = eyes_.Button(parts::DrawerHandle());
    if (!handle) {
        why = "the drawer's handle is not on screen";
        return false;
    }
    hand_.Tap(*handle);
    hand_.Watch(kSlideSeconds);
    if (!DrawerOpen()) {
        why = "a tap on the drawer's handle does not open the drawer";
        return false;
    }
    return true;
}

// A cell cut off by the drawer's edge shows but takes no tap: only one clear of the edges counts.
std::optional<engine::vec2> Instruments::ClearCell(engine::Object* cell) const {
    auto at = eyes_.Button(cell);
    float edge = eyes_.screen().y * kDrawerEdge;
    if (!at || at->y < edge || at->y > eyes_.screen().y - edge) return std::nullopt;
    return at;
}

// Drags the list by a cell that shows until the wanted one shows too; false when it never does.
bool Instruments::ScrollTo(engine::Object& cell) {
    engine::Grid* grid = parts::ToolGrid();
    for (int tries = 0; tries < 6 && grid && !ClearCell(&cell); tries++) {
        auto wanted = WidgetCentre(cell);
        std::optional<engine::vec2> grip;
        float middle = eyes_.screen().y / 2;
        for (engine::Object* other : Eyes::ChildrenOf(&grid->gameObject())) {
            auto at = eyes_.Button(other);
            if (at && (!grip || std::abs(at->y - middle) < std::abs(grip->y - middle))) grip = at;
        }
        if (!wanted || !grip) return false;
        // Half a screen at most a drag, moving the wanted cell towards where the grip was.
        float dy = glm::clamp(grip->y - wanted->y, -middle, middle);
        hand_.Stroke({*grip, {grip->x, grip->y + dy}}, 0.2f);
        hand_.Watch(0.3f);
    }
    return bool(ClearCell(&cell));
}

bool Instruments::Show(ToolType kind, std::string& why) {
    engine::Object* cell = Cell(kind);
    if (!cell) {
        why = fmt::format("the tool bar has no cell for the {}", ToolTypeName(kind));
        return false;
    }
    if (!DrawerOpen() && !OpenDrawer(why)) return false;
    if (!ScrollTo(*cell)) {
        why = fmt::format("the cell of the {} does not come into view in the drawer", ToolTypeName(kind));
        return false;
    }
    return true;
}

bool Instruments::Pick(ToolType kind, std::string& why) {
    if (!Show(kind, why)) return false;
    hand_.Tap(*ClearCell(Cell(kind)));
    return true;
}

bool Instruments::TakeUp(ToolType kind, std::string& why) {
    if (Holding(kind)) return true;
    ReadAdvice(eyes_, hand_);
    // An aid at work keeps the drawer shut: it is put away first.
    if (InHand() && !DrawerOpen() && !eyes_.Button(parts::DrawerHandle()) && !PutAway(why)) return false;
    if (!Pick(kind, why)) return false;
    ReadAdvice(eyes_, hand_);
    if (!hand_.WatchFor([&] { return Holding(kind); }, 1)) {
        why = fmt::format("a tap on the cell of the {} does not put it in hand", ToolTypeName(kind));
        return false;
    }
    return true;
}

bool Instruments::PutAway(std::string& why) {
    if (!InHand()) return true;
    auto cancel = eyes_.Button(parts::CancelButton());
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
