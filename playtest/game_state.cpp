#include "playtest/game_state.h"

namespace playtest {

void AddGameState(engine::World&, nlohmann::ordered_json&) {}

}  // namespace playtest
