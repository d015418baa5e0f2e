// What the game adds to the player's state line, read from the game's single instances as a player's eyes would
// (nothing here writes game state):
//
//     screens   the stack's template names, oldest first        level, case   the operation being played
//     health, bleeding, seconds   the operation screen's vitals and clock (null outside an operation)
//     inside    the camera is inside the patient                keyStep       the key step is done
//     tool      the instrument in hand, or null                 cash, energy  the player's counters
//     won, stars   the result screen's verdict and stars (null until one opens)
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace playtest {

void AddGameState(engine::World& world, nlohmann::ordered_json& state);

}  // namespace playtest
