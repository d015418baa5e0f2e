// Handing a running game to the surgeon and taking it back. From wherever the operation stands (its scene still
// loading, the case sheet open, the first cuts made) the surgeon plays it to its result screen and leaves the game
// there, for the caller to go on by touch: `playtest level`, the scripts' `surgeon` command and a whole campaign
// share it. His touches go through the player, so they are in the run's record like any other.
#pragma once

#include "playtest/surgeon/surgeon.h"

namespace playtest {

// The verdict of the operation, played with the expert's help or by hand, taking `detour` on the way. When the
// surgeon stops before a result screen opens, what stopped him is said on standard error and logged as an error, so
// the run fails; a lost operation is a result, not an error.
Verdict TakeOver(Player& player, bool expert, Detour detour = Detour::None);

}  // namespace playtest
