// The windowless player: a world run as fast as it can, acted on only through what a player could do (touches, the
// back key, focus, the clock) and read only as a player's eyes would. Everything it feeds in is recorded, so a run
// can be written out as a script that replays to the same end.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/world.h"

namespace engine {
class RenderService;
}

namespace playtest {

using engine::vec2;

struct Options {
    uint64_t seed = 1;
    engine::ivec2 size{480, 800};
    double fps = 60;
    std::filesystem::path dataDir;  // empty: a new save, thrown away at the end
    std::filesystem::path shots;    // where `shot` puts its pictures
    std::filesystem::path record;   // where the run's input goes as a script
    std::filesystem::path lessons;  // where a picture of every settled step of the nurse's lessons goes
    std::string host = "fake";
    std::string debugLog;
    std::filesystem::path saveJournal;  // where each save the game makes is noted
    int memoryMB = 0;                   // the device's system memory; 0 keeps the engine's default
};

// The clock of a run starts here and follows the frames: 2026-01-01 00:00:00, in ticks since the year 1.
constexpr int64_t kStartTicks = 638712864000000000;

class LessonShots;
class SaveJournal;

class Player {
public:
    explicit Player(Options options);
    ~Player();

    engine::World& world() { return world_; }
    const Options& options() const { return options_; }
    // Starts the game as a player would.
    void StartGame();
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Ends the set-up before a run: the frames so far are not the player's, and `line` opens the record.
    void EndSetUp(std::string line);
    // The run's time in seconds, as its frames and clock jumps have moved it.
    double seconds() const { return seconds_; }

    void Wait(int frames);
    // Runs before each frame that passes in Wait, but never within itself: what else befalls the run while it
    // plays (the hook's own gestures pass frames too).
    void BeforeEachFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }
    bool anyFingerDown() const { return !fingersDown_.empty(); }
    void Down(int finger, vec2 p);
    void Move(int finger, vec2 p);
    void Up(int finger, vec2 p);
    void Tap(vec2 p);
    // Taps the centre of the named object's widget: of the showing objects of that name (or path of names, "A/B"
    // for a B under an A; "B#3" for the third of them), the first that a touch there would press, else the first on
    // screen. An error when none has a place on screen.
    void TapOn(const std::string& name);
    // A finger drawn from the centre of the named object's widget (as tap-on finds it) by `fraction` of its width
    // and height on screen: the same swipe on every screen.
    void Swipe(const std::string& name, vec2 fraction);
    void Back();
    void Focus(bool on);
    void Clock(double seconds);
    void Shot(const std::filesystem::path& file);
    // Draws the frame as it stands, to the end of the drawing; the milliseconds it took, or nothing without pictures.
    std::optional<double> TimeDrawing();
    // While on, every frame is drawn to its end as a window's would be, and its wall time kept, for benchmarks.
    // False without pictures.
    bool DrawEveryFrame(bool on);
    struct FrameTime {
        std::chrono::steady_clock::time_point end;
        double ms;  // logic and drawing
    };
    const std::vector<FrameTime>& drawnFrames() const { return drawnFrames_; }
    void ForgetDrawnFrames() { drawnFrames_.clear(); }
    // One line of JSON: frame, scene, what the game adds, errors; then what the command adds.
    std::string State(const std::vector<std::pair<std::string, int>>& added = {});

    // Prints the final state, writes the record; the exit code: 0 only when no error was logged.
    int Finish(const std::vector<std::pair<std::string, int>>& added = {});

private:
    void Frame();
    void DrawWhole(engine::RenderService& render);
    void Note(std::string line);

    Options options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::string noPictures_;  // why there is no GL context, when there is none
    // Before the world, whose save may still be heard of as the world goes.
    std::unique_ptr<SaveJournal> journal_;
    engine::World world_;
    double seconds_ = 0;  // the clock: frames' time and jumps
    std::vector<int> fingersDown_;
    std::vector<std::string> record_;
    int pendingFrames_ = 0;
    std::unique_ptr<LessonShots> lessonShots_;
    std::function<void()> beforeFrame_;
    bool inHook_ = false;
    bool drawEveryFrame_ = false;
    std::vector<FrameTime> drawnFrames_;
};

}  // namespace playtest
