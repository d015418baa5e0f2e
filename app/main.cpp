// tarnwick: the game in a desktop window.
#include <memory>
#include <optional>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "app/command_line.h"
#include "app/desktop_activity.h"
#include "app/start_game.h"
#include "app/test_scenes.h"
#include "core/platform.h"
#include "platform/audio/audio.h"
#include "platform/host/desktop_host.h"
#include "platform/host/host.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace {

// What the command line fills in. An empty dataDir, debugLog or testScene means that the option
// was not given; level and memoryMB are optional instead, so that a level 0 differs from no level.
struct Options {
    std::string size = "480x800";
    std::string dataDir;
    std::string host = "desktop";
    std::string debugLog;
    std::string testScene;
    std::optional<int> level;
    std::optional<int> memoryMB;
};

// The app keeps references to the fields of o and writes them while parsing, so o must stay alive
// and in place until the parse is done.
void Describe(CLI::App& app, Options& o) {
    app.add_option("--size", o.size, "Window size in points; also the game's aspect")->check(SizeCheck());
    app.add_option("--data-dir", o.dataDir, "Folder of the save (default: the user's data folder)");
    app.add_option("--host", o.host, "What answers the game's requests to the machine")
        ->check(CLI::IsMember({"desktop", "none"}));
    app.add_option("--debug-log", o.debugLog, "Write the game's diagnostic texts to this file");
    app.add_option("--level", o.level, "For development: go on from the main table into this level");
    app.add_option("--memory", o.memoryMB, "For development: the device's memory in MB (below 350 it is a weak one)")
        ->check(CLI::Range(1, 1 << 20));
    app.add_option("--test-scene", o.testScene, "Open a diagnostic scene instead of the game: touches or showcase")
        ->check(CLI::IsMember({"touches", "showcase"}));
}

std::filesystem::path UserDataFolder() {
    char* path = SDL_GetPrefPath(nullptr, "tarnwick");
    // SDL returns null when it cannot provide a folder, and the current folder serves then. The
    // path copies the text, so SDL's buffer can be freed right after.
    std::filesystem::path folder = path ? path : ".";
    SDL_free(path);
    return folder;
}

// The desktop answers the game's host calls itself; "none" runs the game as a build without a host.
std::unique_ptr<engine::Host> MakeHost(const std::string& kind, engine::World& world) {
    if (kind != "desktop") return std::make_unique<engine::NoHost>();
    // The order of coinSkus matters: a purchase call names its product by its position in this
    // list.
    return std::make_unique<DesktopActivity>(
        world, std::vector<std::string>(Platform::coinSkus.begin(), Platform::coinSkus.end()));
}

// Runs the game or a test scene until the window's loop ends. Locals are destroyed in reverse
// order, so the world goes before the window, whose context its drawing uses.
int Play(const Options& o) {
    std::unique_ptr<engine::Window> window;
    try {
        // The size can be dereferenced unchecked: a given one has passed SizeCheck, and the
        // default is a valid size.
        window = std::make_unique<engine::Window>(engine::WindowOptions{*ParseSize(o.size)});
    } catch (const engine::WindowError& e) {
        fmt::print(stderr, "tarnwick: {}\n", e.what());
        return 1;
    }
    // The window's context is the one that drawing uses.
    engine::GlContext::AdoptCurrent();
    engine::World world;
    engine::Resources::UseDefaultRoots();
    world.Provide<engine::Host>(MakeHost(o.host, world));
    world.Provide(std::make_unique<engine::Audio>());
    // StartGame and the showcase ask for these services again; ProvideOnce then finds them and
    // adds no second set.
    ProvideEngineServices(world);
    engine::DesktopHost host(world, *window);
    // Set before the start, so that the first scene already sees the given memory size.
    if (o.memoryMB) world.device().systemMemoryMB = *o.memoryMB;
    try {
        if (o.testScene.empty()) {
            StartGame(world, {o.dataDir.empty() ? UserDataFolder() : std::filesystem::path(o.dataDir), o.level});
        } else {
            // The result can be ignored, because the option check lets through only names that
            // StartTestScene knows.
            StartTestScene(world, o.testScene);
        }
    } catch (const std::exception& e) {
        // A fault in the game's data stops the start with the file, the line and what was expected.
        fmt::print(stderr, "tarnwick: {}\n", e.what());
        return 1;
    }
    host.Run();
    return 0;
}

}  // namespace

// Exits with 0 after a normal run or --help, 1 when the debug log, the window or the start fails,
// and 2 for a bad option.
int main(int argc, char** argv) {
    CLI::App app("Tarnwick, a surgery game", "tarnwick");
    Options options;
    Describe(app, options);
    if (auto code = ParseCommandLine(app, argc, argv)) return *code;
    // The log is routed before Play so that it catches what the window and the start have to say.
    if (!RouteLog(options.debugLog)) {
        fmt::print(stderr, "tarnwick: cannot write the debug log {}\n", options.debugLog);
        return 1;
    }
    return Play(options);
}
