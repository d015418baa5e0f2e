// Taking an instrument up from the drawer and putting it away, by touch: the drawer is opened by its handle, its
// list scrolled until the instrument's cell shows, and the cell tapped; the cancel button puts it away. A cell is
// known by the kind of instrument whose model is drawn over it.
#pragma once

#include <string>
#include <string_view>

#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"
#include "tools/tool_type.h"

namespace engine {
class Object;
}

namespace playtest {

// What the surgeon calls a kind of instrument, in what it says.
std::string_view ToolTypeName(ToolType kind);

class Instruments {
public:
    Instruments(Eyes& eyes, Hand& hand) : eyes_(eyes), hand_(hand) {}

    // The instrument in hand, or null.
    engine::Object* InHand() const;
    bool Holding(ToolType kind) const;
    // Takes up an instrument of that kind; false, saying why, when it cannot.
    bool TakeUp(ToolType kind, std::string& why);
    // Taps that kind's cell once it shows, and no more: the game may answer with a dialog or not at all.
    bool Pick(ToolType kind, std::string& why);
    // Opens the drawer and scrolls it until that kind's cell can be tapped.
    bool Show(ToolType kind, std::string& why);
    // Puts the instrument in hand away; true when the hand is empty.
    bool PutAway(std::string& why);
    // Whether the bar holds that kind at all.
    bool OnTheBar(ToolType kind) const { return Cell(kind) != nullptr; }

private:
    engine::Object* Cell(ToolType kind) const;
    bool DrawerOpen() const;
    bool OpenDrawer(std::string& why);
    std::optional<engine::vec2> ClearCell(engine::Object* cell) const;
    bool ScrollTo(engine::Object& cell);

    Eyes& eyes_;
    Hand& hand_;
};

}  // namespace playtest
