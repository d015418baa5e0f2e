// What the game adds to the player's state line (screens, level, health, cash...), read from the scene as a
// player's eyes would. The lead fills this in as the game's screens land; it never writes game state.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace playtest {

void AddGameState(engine::World& world, nlohmann::ordered_json& state);

}  // namespace playtest
