// tarnwick: the game in a desktop window.
#include <memory>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "app/command_line.h"
#include "app/start_game.h"
#include "app/test_scenes.h"
#include "platform/audio/audio.h"
#include "platform/host/desktop_host.h"
#include "platform/host/host.h"
#include "platform/render/render_service.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace {

struct Options {
    std::string size = "480x800";
    std::string dataDir;
    std::string host = "desktop";
    std::string debugLog;
    std::string testScene;
};

void Describe(CLI::App& app, Options& o) {
    app.add_option("--size", o.size, "Window size in points; also the game's aspect")->check(SizeCheck());
    app.add_option("--data-dir", o.dataDir, "Folder of the save (default: the user's data folder)");
    app.add_option("--host", o.host, "What answers the game's requests to the machine")
        ->check(CLI::IsMember({"desktop", "none"}));
    app.add_option("--debug-log", o.debugLog, "Write the game's diagnostic texts to this file");
    app.add_option("--test-scene", o.testScene, "Open a diagnostic scene instead of the game: touches")
        ->check(CLI::IsMember({"touches"}));
}

std::filesystem::path UserDataFolder() {
    char* path = SDL_GetPrefPath(nullptr, "tarnwick");
    std::filesystem::path folder = path ? path : ".";
    SDL_free(path);
    return folder;
}

int Play(const Options& o) {
    std::unique_ptr<engine::Window> window;
    try {
        window = std::make_unique<engine::Window>(engine::WindowOptions{*ParseSize(o.size)});
    } catch (const engine::WindowError& e) {
        fmt::print(stderr, "tarnwick: {}\n", e.what());
        return 1;
    }
    engine::World world;
    engine::Resources::UseDefaultRoots();
    // The desktop has none of a phone's services yet (billing, adverts, videos), so both hosts answer nothing.
    world.Provide<engine::Host>(std::make_unique<engine::NoHost>());
    world.Provide(std::make_unique<engine::Audio>());
    world.Provide(std::make_unique<engine::RenderService>());
    engine::DesktopHost host(world, *window);
    if (o.testScene.empty()) {
        StartGame(world, {o.dataDir.empty() ? UserDataFolder() : std::filesystem::path(o.dataDir)});
    } else {
        StartTestScene(world, o.testScene);
    }
    host.Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Tarnwick, a surgery game", "tarnwick");
    Options options;
    Describe(app, options);
    if (auto code = ParseCommandLine(app, argc, argv)) return *code;
    if (!RouteLog(options.debugLog)) {
        fmt::print(stderr, "tarnwick: cannot write the debug log {}\n", options.debugLog);
        return 1;
    }
    return Play(options);
}
