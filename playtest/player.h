// The windowless player: a world run as fast as it can, acted on only through what a player could do (touches, the
// back key, focus, the clock) and read only as a player's eyes would. Everything it feeds in is recorded, so a run
// can be written out as a script that replays to the same end.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/world.h"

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
    int memoryMB = 0;  // the device's system memory; 0 keeps the engine's default
};

// The clock of a run starts here and follows the frames: 2026-01-01 00:00:00, in ticks since the year 1.
constexpr int64_t kStartTicks = 638712864000000000;

class LessonShots;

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
    void Down(int finger, vec2 p);
    void Move(int finger, vec2 p);
    void Up(int finger, vec2 p);
    void Tap(vec2 p);
    // Taps the centre of the named object's widget; an error when it has none on screen.
    void TapOn(const std::string& name);
    void Back();
    void Focus(bool on);
    void Clock(double seconds);
    void Shot(const std::filesystem::path& file);
    // Draws the frame as it stands, to the end of the drawing; the milliseconds it took, or nothing without pictures.
    std::optional<double> TimeDrawing();
    // One line of JSON: frame, scene, what the game adds, errors.
    std::string State();

    // Prints the final state, writes the record; the exit code: 0 only when no error was logged.
    int Finish();

private:
    void Frame();
    void Note(std::string line);

    Options options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::string noPictures_;  // why there is no GL context, when there is none
    engine::World world_;
    double seconds_ = 0;  // the clock: frames' time and jumps
    std::vector<int> fingersDown_;
    std::vector<std::string> record_;
    int pendingFrames_ = 0;
    std::unique_ptr<LessonShots> lessonShots_;
};

}  // namespace playtest
