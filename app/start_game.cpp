#include "app/start_game.h"

#include "platform/scene/log.h"
#include "platform/scene/world.h"

void StartGame(engine::World&, const GameOptions& options) {
    engine::Log::Debug("game: starting with the save in {}", options.dataDir.string());
}
