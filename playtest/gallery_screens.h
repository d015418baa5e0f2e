// The gallery's screens as a player sees them: in a started game, on the save of a player who has won the training
// and holds a seven-digit sum of cash, each screen opened the way the game opens it (the menus through the screen
// registry over the main table, the operation's dialogs over a running operation) and closed again before the next.
// The operation is the slot with the longest case texts, so the case sheet shows the most that it must hold.
#pragma once

#include <functional>
#include <string>

namespace playtest {

class Player;

// Draws each screen that `wanted` takes through `picture`, which draws what is set up now under the given name;
// false, with a logged error, when the game does not get to the main table or into the operation.
bool DrawGalleryScreens(Player& player, const std::function<bool(const std::string&)>& wanted,
                        const std::function<void(const std::string&)>& picture);

}  // namespace playtest
