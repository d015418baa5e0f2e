// Turns what a desktop reports into a phone's fingers and back key:
//   a touch screen's fingers are fingers (SDL's mouse copies of them are ignored);
//   the left mouse button is finger 0;
//   the wheel is a two-finger pinch about the pointer: turning it away spreads the fingers (zoom in), and they lift
//   once the wheel has rested for a quarter of a second;
//   a right-button drag is two fingers side by side moving together (a tilt);
//   Escape (or a phone's back key) is the back key.
// Positions are game pixels; a finger can only come down inside the game's area, and one that slides onto a bar
// stays on its edge.
#pragma once

#include <map>

#include <SDL2/SDL_events.h>

#include "platform/host/letterbox.h"
#include "platform/input/input.h"

namespace engine {

// The window's size in points and in pixels, and the game's area in it.
struct ScreenGeometry {
    Letterbox area;
    ivec2 window{0};
    ivec2 drawable{0};
};

class DesktopInput {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kLeftFinger = 1, kRightFinger = 2;  // of a pinch or a tilt

    void Handle(const SDL_Event& event, Input& input, const ScreenGeometry& screen, double now);
    // Lifts the pinch's fingers once the wheel has rested.
    void Tick(Input& input, double now);
    // Forgets held buttons and gestures; the world ends their touches itself when focus goes.
    void Reset();

private:
    void Mouse(const SDL_Event& event, Input& input, const ScreenGeometry& screen);
    void Wheel(const SDL_MouseWheelEvent& wheel, Input& input, const ScreenGeometry& screen, double now);
    void Finger(const SDL_TouchFingerEvent& finger, Input& input, const ScreenGeometry& screen);
    void PlacePair(Input& input, const ScreenGeometry& screen, bool down);
    void LiftPair(Input& input);

    enum class Pair { None, Pinch, Tilt };
    Pair pair_ = Pair::None;
    vec2 pairCentre_{0};
    float pairSpread_ = 0;  // half the distance between the two fingers
    vec2 leftPosition_{0}, rightPosition_{0};
    double lastWheel_ = 0;
    bool leftHeld_ = false;
    std::map<SDL_FingerID, int> touches_;  // the device's fingers to the game's finger ids
};

}  // namespace engine
