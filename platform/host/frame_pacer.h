// Holds frames to at most 60 a second, with or without vsync: the game counts frames, so a faster display must
// not make it run faster. Times are seconds of a steady clock, handed in so that the rule can be tested.
#pragma once

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60) : interval_(1.0 / framesPerSecond) {}

    // How long to wait, from `now`, before the next frame may begin.
    double Wait(double now) const;
    // A frame begins at `now`: returns the real time since the previous one (0 for the first).
    double Begin(double now);
    // After a suspension (minimised), the next frame counts from when it begins, not from before.
    void Reset() { started_ = false; }

private:
    double interval_;
    double next_ = 0, last_ = 0;
    bool started_ = false;
};

}  // namespace engine
