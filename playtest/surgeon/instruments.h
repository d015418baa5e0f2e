// Taking an instrument up from the drawer and putting it away, by touch: the drawer is opened by its handle, its
// list scrolled until the instrument's cell shows, and the cell tapped; the cancel button puts it away. A cell is
// known by the instrument model drawn over it.
#pragma once

#include <string>
#include <string_view>

#include "playtest/surgeon/eyes.h"
#include "playtest/surgeon/hand.h"

namespace engine {
class Object;
}

namespace playtest {

class Instruments {
public:
    Instruments(Eyes& eyes, Hand& hand) : eyes_(eyes), hand_(hand) {}

    // The instrument in hand, or null.
    engine::Object* InHand() const;
    bool Holding(std::string_view toolName) const;
    // Takes up the instrument whose template is "Tools/" + `toolName`; false, saying why, when it cannot.
    bool TakeUp(std::string_view toolName, std::string& why);
    // Puts the instrument in hand away; true when the hand is empty.
    bool PutAway(std::string& why);
    // Whether the bar holds that instrument at all.
    bool OnTheBar(std::string_view toolName) const;

private:
    engine::Object* Cell(std::string_view toolName) const;
    bool OpenDrawer(std::string& why);
    bool ScrollTo(engine::Object& cell);

    Eyes& eyes_;
    Hand& hand_;
};

}  // namespace playtest
