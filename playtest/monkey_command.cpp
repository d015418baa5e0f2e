// playtest monkey --frames N [--level N]: random taps, drags, holds, pinches, the back key, focus and clock jumps,
// over the menus and levels, until N frames have passed or something breaks. It breaks on a logged error, a step
// that takes the machine more than ten seconds (a hang) or growth: on each return to the main table it counts the
// world's objects and the memory in use, and these may not grow past what the second return found by more than
// a few hundred objects or 128 MiB (the first levels fill the caches of models and sounds). Then it names its seed
// and leaves the run's input as a script that replays it.
#include <chrono>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/scene/log.h"
#include "platform/ui/widget_collider.h"
#include "playtest/commands.h"
#include "playtest/level_setup.h"
#include "playtest/surgeon/eyes.h"

namespace playtest {
namespace {

struct MonkeyArgs {
    long frames = 100000;
    std::optional<int> level;
};

// Resident memory once the allocator has given back what it can, so that it follows what is in use.
double ResidentMiB() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

class Monkey {
public:
    Monkey(Player& player, uint64_t seed) : player_(player), eyes_(player.world()), chance_(seed ^ 0x6d6f6e6b6579) {}

    // One random gesture and the frames it takes.
    void Act() {
        if (TopScreen() == "Exit") return Back();  // the exit dialog would end the run; a player stays
        int roll = Between(0, 99);
        if (roll < 35) return TapAButton();
        if (roll < 55) return player_.Tap(Anywhere());
        if (roll < 70) return Drag();
        if (roll < 75) return Hold();
        if (roll < 80) return Pinch();
        if (roll < 84) return Back();
        if (roll < 86) return Unfocus();
        if (roll < 88) {
            player_.Clock(Between(-2 * 86400, 2 * 86400));
            return player_.Wait(1);
        }
        player_.Wait(Between(1, 60));
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance_); }
    vec2 Anywhere() {
        vec2 screen = eyes_.screen();
        return {float(Between(0, int(screen.x) - 1)), float(Between(0, int(screen.y) - 1))};
    }

    std::string TopScreen() {
        auto screens = nlohmann::json::parse(player_.State())["screens"];
        return screens.empty() ? "" : screens.back().get<std::string>();
    }

    // A widget that a tap would reach: the monkey finds the buttons as often as a curious player does.
    void TapAButton() {
        std::vector<vec2> buttons;
        for (auto& collider : player_.world().FindObjectsOfType<engine::WidgetCollider>()) {
            if (auto at = eyes_.Button(&collider->gameObject())) buttons.push_back(*at);
        }
        if (buttons.empty()) return player_.Tap(Anywhere());
        player_.Tap(buttons[Between(0, int(buttons.size()) - 1)]);
    }

    void Drag() {
        vec2 at = Anywhere();
        player_.Down(0, at);
        for (int i = Between(2, 20); i > 0; i--) {
            at += vec2(Between(-60, 60), Between(-60, 60));
            player_.Wait(Between(1, 3));
            player_.Move(0, at);
        }
        player_.Up(0, at);
        player_.Wait(1);
    }

    void Hold() {
        vec2 at = Anywhere();
        player_.Down(0, at);
        player_.Wait(Between(10, 240));
        player_.Up(0, at);
        player_.Wait(1);
    }

    // Two fingers that spread or close, or move together.
    void Pinch() {
        vec2 a = Anywhere(), b = Anywhere();
        player_.Down(0, a);
        player_.Down(1, b);
        vec2 step(Between(-20, 20), Between(-20, 20));
        for (int i = Between(3, 15); i > 0; i--) {
            player_.Wait(1);
            a += step;
            b -= Between(0, 1) ? step : -step;
            player_.Move(0, a);
            player_.Move(1, b);
        }
        player_.Up(1, b);
        player_.Up(0, a);
        player_.Wait(1);
    }

    // Every gesture lets the game see it: the key is read at the next frame.
    void Back() {
        player_.Back();
        player_.Wait(3);
    }

    void Unfocus() {
        player_.Focus(false);
        player_.Wait(Between(1, 30));
        player_.Focus(true);
        player_.Wait(1);
    }

    Player& player_;
    Eyes eyes_;
    std::mt19937_64 chance_;
};

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer keeps freed memory in quarantine, so resident memory grows by design; objects still count.
constexpr bool kWatchMemory = false;
#else
constexpr bool kWatchMemory = true;
#endif

// What the main table holds each time the monkey comes back to it, settled for two seconds.
class GrowthWatch {
public:
    static constexpr size_t MoreObjects = 300;
    static constexpr double MoreMiB = 128;

    // A fault, or empty.
    std::string Look(engine::World& world) {
        bool atTable = world.activeSceneName() == "MainUI";
        if (!atTable) {
            sampled_ = false;
            since_ = world.time().frameCount;
            return {};
        }
        if (sampled_ || world.time().frameCount - since_ < 120) return {};
        sampled_ = true;
        Sample now{world.objectCount(), ResidentMiB()};
        if (++visits_ <= 2) {
            base_ = now;
            return {};
        }
        if (now.objects > base_.objects + MoreObjects) {
            return fmt::format("the main table's objects grew from {} to {}", base_.objects, now.objects);
        }
        if (kWatchMemory && now.mib > base_.mib + MoreMiB) {
            return fmt::format("memory at the main table grew from {:.0f} to {:.0f} MiB", base_.mib, now.mib);
        }
        return {};
    }

private:
    struct Sample {
        size_t objects = 0;
        double mib = 0;
    };
    Sample base_;
    int visits_ = 0;
    bool sampled_ = false;
    int64_t since_ = 0;
};

// Where a failing run's script goes: the --record file, or monkey-SEED.txt here.
std::filesystem::path ScriptOf(const Options& o) {
    return o.record.empty() ? std::filesystem::path(fmt::format("monkey-{}.txt", o.seed)) : o.record;
}

int RunMonkey(const MonkeyArgs& args, const Options& options) {
    const auto script = ScriptOf(options);
    const auto record =
        std::filesystem::temp_directory_path() / fmt::format("monkey-{}-{}.txt", getpid(), options.seed);
    Options recording = options;
    recording.record = record;
    Player player(recording);
    try {
        if (!args.level) {
            player.StartGame();
        } else if (!StartAtLevel(player, {*args.level})) {
            return player.Finish();
        }
    } catch (const std::exception& e) {
        fmt::print(stderr, "playtest: {}\n", e.what());
        return 1;
    }
    Monkey monkey(player, options.seed);
    std::string fault;
    GrowthWatch growth;
    auto& world = player.world();
    while (world.time().frameCount < args.frames && !world.quitRequested() && fault.empty()) {
        auto start = std::chrono::steady_clock::now();
        try {
            monkey.Act();
        } catch (const std::exception& e) {
            engine::Log::Error("{}", e.what());
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (engine::Log::errorCount() > 0) fault = "an error was logged";
        if (seconds > 10) fault = fmt::format("one gesture took {:.0f} s of the machine's time", seconds);
        if (fault.empty()) fault = growth.Look(world);
    }
    int code = player.Finish();
    bool survived = fault.empty() && code == 0;
    if (!survived || !options.record.empty()) {
        std::filesystem::copy_file(record, script, std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove(record);
    if (survived) {
        fmt::print("monkey: seed {} survived {} frames, {:.0f} MiB resident at the end\n", options.seed,
                   world.time().frameCount, ResidentMiB());
        return 0;
    }
    fmt::print(stderr, "monkey: seed {} failed at frame {}: {}; `playtest run {}` replays it\n", options.seed,
               world.time().frameCount, fault.empty() ? "an error was logged" : fault, script.string());
    return 1;
}

const Command command{"monkey", "Random gestures over menus and levels until something breaks",
                      [](CLI::App& sub, Action& action) {
                          auto args = std::make_shared<MonkeyArgs>();
                          sub.add_option("--frames", args->frames, "How many frames to survive");
                          sub.add_option("--level", args->level, "Start in this level instead of the game's start");
                          action = [args](const Options& o) { return RunMonkey(*args, o); };
                      }};

}  // namespace
}  // namespace playtest
