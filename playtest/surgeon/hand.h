// The surgeon's hand: touches as a practised person makes them. It rests at least 0.3 s between gestures, moves a
// finger at most a screen's height a second, and misses what it aims at by up to 4 virtual units, by its own
// seeded chance (the game's chance is left alone). Everything goes through the player, so a run is recorded.
// Points are screen pixels from the bottom left.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "platform/scene/math.h"

namespace playtest {

class Player;

class Hand {
public:
    static constexpr float RestSeconds = 0.3f;  // the least pause between two gestures
    static constexpr float MissUnits = 4;       // the widest miss, in virtual units
    static constexpr float ScreensPerSecond = 0.9f;

    Hand(Player& player, uint64_t seed);

    float pixelsPerUnit() const;
    engine::vec2 screen() const;
    // Where the finger lands when it aims at `p`.
    engine::vec2 Aim(engine::vec2 p);

    void Rest(float seconds = RestSeconds);
    void Watch(float seconds);
    // Watches until `done` holds or `seconds` pass; whether it held.
    bool WatchFor(const std::function<bool()>& done, float seconds);

    void Tap(engine::vec2 p);
    // One finger: down where it aims, along the points, up at the last; `hold` seconds still at the end.
    void Stroke(const std::vector<engine::vec2>& points, float hold = 0);

    // A finger kept down between Press and Lift.
    void Press(engine::vec2 p);
    void MoveTo(engine::vec2 p);
    // Keeps the finger where it is, frame by frame, for `seconds`.
    void Keep(float seconds);
    // Moves the finger so that what it steers (`seen`, its place on screen) comes over `target`, like an eye
    // watching an instrument's tip; keeps it there for `seconds`. False when the thing cannot be seen.
    bool Steer(engine::vec2 target, const std::function<std::optional<engine::vec2>()>& seen, float seconds);
    void Lift();
    engine::vec2 finger() const { return at_; }
    bool down() const { return down_; }

    // Two fingers about `centre` along `axis`, from `from` to `to` pixels apart.
    void Spread(engine::vec2 centre, engine::vec2 axis, float from, float to);

private:
    int Frames(float seconds) const;
    float StepPixels() const;  // the farthest a finger goes in one frame
    void Glide(int finger, engine::vec2& at, engine::vec2 to);

    Player& player_;
    std::mt19937_64 chance_;
    engine::vec2 at_{0};
    bool down_ = false;
};

}  // namespace playtest
