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

engine::Object* Instruments::InHand() const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    return tools ? tools->curTool.ifAlive() : nullptr;
}

bool Instruments::Holding(std::string_view toolName) const {
    engine::Object* tool = InHand();
    return tool && tool->name().starts_with(toolName);
}

bool Instruments::OnTheBar(std::string_view toolName) const { return Cell(toolName) != nullptr; }

// Cell i + 1 is the cell of the model at place i of the bar.
engine::Object* Instruments::Cell(std::string_view toolName) const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Grid* grid = ToolGrid(eyes_.world());
    if (!tools || !grid) return nullptr;
    for (size_t i = 0; i < tools->toolList.size(); i++) {
        engine::Object* model = tools->toolList[i].ifAlive();
        auto named = model ? model->GetComponent<GenerateToolByName>() : nullptr;
        if (!named || named->toolName != toolName) continue;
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

bool Instruments::TakeUp(std::string_view toolName, std::string& why) {
    if (Holding(toolName)) return true;
    engine::Object* cell = Cell(toolName);
    if (!cell) {
        why = fmt::format("the tool bar has no cell for \"{}\"", toolName);
        return false;
    }
    if (!eyes_.Button(cell) && !OpenDrawer(why)) return false;
    if (!ScrollTo(*cell)) {
        why = fmt::format("the cell of \"{}\" does not come into view in the drawer", toolName);
        return false;
    }
    hand_.Tap(*eyes_.Button(cell));
    if (!hand_.WatchFor([&] { return Holding(toolName); }, 1)) {
        why = fmt::format("a tap on the cell of \"{}\" does not put it in hand", toolName);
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
