// The one place where a program meets the game: the window program and the windowless player both make a world,
// hand it time, device, input, sound and host, and then call StartGame, which sets up the game's own services and
// loads its first scene.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class PrefsStore;
class World;
}  // namespace engine

struct GameOptions {
    std::filesystem::path dataDir;  // the folder of the save
    std::optional<int> level;       // for development: go on from the main table straight into this level
    // Told of the save as soon as it is open, before the game reads or writes it: for tools that follow the save.
    std::function<void(engine::PrefsStore&)> saveOpened;
};

// Opens the save in the data folder, provides the widgets, drawing and scenes, and loads the first scene. A save
// that cannot be opened is logged as an error and ends the run.
// Throws, saying why, when the save cannot be opened (another copy of the game holds it) or the game's data is faulty.
void StartGame(engine::World& world, const GameOptions& options);
// Deals level N and loads its scene as a tap on its unlocked slot would, skipping the energy and stock checks, for
// a player who has played before. Call it once the main table is up.
void StartLevelAsSlot(engine::World& world, int level);
// Physics, clips, widgets and drawing, each once.
void ProvideEngineServices(engine::World& world);
