/*
 * Turns desktop events into the touches and back key that a phone game expects. The left button is
 * one finger, the right button a pair of fingers dragged side by side, and the wheel a pair that
 * spreads or closes. Real fingers are passed on under small numbers of their own. Tilt and pinch
 * share the pair's state, so one must end before the other starts, and a pinch, having no release
 * event, ends by time in Tick. Presses count only inside the game's area, while moves and releases
 * are clamped to it.
 */
#include "platform/host/desktop_input.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_touch.h>

namespace engine {
namespace {

constexpr double kWheelRest = 0.25;   // seconds without a wheel step that end a pinch
constexpr float kWheelStep = 1.1f;    // spread factor of one wheel step
constexpr float kTiltSpread = 0.05f;  // half the distance of the tilt's fingers, in screen heights
constexpr float kPinchSpread = 0.1f;  // half the pinch's starting distance, in screen heights

vec2 Point(int x, int y) { return {float(x), float(y)}; }

vec2 Clamp(const ScreenGeometry& s, vec2 p) {
    return glm::clamp(p, vec2(0), vec2(float(s.area.width), float(s.area.height)));
}

}  // namespace

void DesktopInput::Handle(const SDL_Event& event, Input& input, const ScreenGeometry& screen, double now) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: Mouse(event, input, screen); break;
        case SDL_MOUSEWHEEL: Wheel(event.wheel, input, screen, now); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Finger(event.tfinger, input, screen); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = event.key.keysym.sym;
            // Holding the key makes the system repeat it; the game hears one press and one
            // release.
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) {
                input.BackKey(event.type == SDL_KEYDOWN);
            }
            break;
        }
        default: break;
    }
}

void DesktopInput::Mouse(const SDL_Event& event, Input& input, const ScreenGeometry& screen) {
    // A touch screen's fingers also arrive as a mouse; they are handled as fingers.
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        vec2 p = screen.area.ToGameClamped(Point(event.motion.x, event.motion.y), screen.window, screen.drawable);
        // Without the button there is no finger on the screen, so plain mouse movement is not
        // passed on.
        if (leftHeld_) input.FingerMove(kMouseFinger, p);
        if (pair_ == Pair::Tilt) {
            pairCentre_ = p;
            PlacePair(input, screen, false);
        }
        return;
    }
    vec2 point = Point(event.button.x, event.button.y);
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
        if (down && !leftHeld_) {
            auto p = screen.area.ToGame(point, screen.window, screen.drawable);
            // A press outside the game's area leaves `leftHeld_` false, so its later moves and
            // release are ignored as well.
            if (!p) return;
            leftHeld_ = true;
            input.FingerDown(kMouseFinger, *p);
        } else if (!down && leftHeld_) {
            leftHeld_ = false;
            input.FingerUp(kMouseFinger, screen.area.ToGameClamped(point, screen.window, screen.drawable));
        }
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        if (down && pair_ == Pair::None) {
            auto p = screen.area.ToGame(point, screen.window, screen.drawable);
            if (!p) return;
            pair_ = Pair::Tilt;
            pairCentre_ = *p;
            // On an area 1000 pixels high the spread is 50, which puts the fingers 100 apart. It
            // stays fixed while the pair is dragged.
            pairSpread_ = float(screen.area.height) * kTiltSpread;
            PlacePair(input, screen, true);
        } else if (!down && pair_ == Pair::Tilt) {
            LiftPair(input);
        }
    }
}

void DesktopInput::Wheel(const SDL_MouseWheelEvent& wheel, Input& input, const ScreenGeometry& screen, double now) {
    if (pair_ == Pair::Tilt || wheel.y == 0) return;
    // With flipped scrolling SDL reports the opposite sign; this undoes it, so a positive count
    // always spreads the fingers.
    int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (pair_ == Pair::None) {
        auto p = screen.area.ToGame(Point(wheel.mouseX, wheel.mouseY), screen.window, screen.drawable);
        if (!p) return;
        pair_ = Pair::Pinch;
        pairCentre_ = *p;
        pairSpread_ = float(screen.area.height) * kPinchSpread;
        // The fingers first go down at the starting spread and are moved below, so the game sees
        // even a single wheel step as a movement.
        PlacePair(input, screen, true);
    }
    // Steps multiply, so equal steps up and down cancel out. From a spread of 100, three steps up
    // give 133.1 and one step down gives about 90.9. The limits keep the fingers from meeting or
    // spreading without bound.
    float spread = pairSpread_ * std::pow(kWheelStep, float(steps));
    pairSpread_ = std::clamp(spread, 2.0f, float(std::max(screen.area.width, screen.area.height)));
    PlacePair(input, screen, false);
    lastWheel_ = now;
}

void DesktopInput::Finger(const SDL_TouchFingerEvent& finger, Input& input, const ScreenGeometry& screen) {
    // SDL gives a finger's place as a fraction of the window: 0.25 across a window 800 wide is
    // 200.
    vec2 point{finger.x * float(screen.window.x), finger.y * float(screen.window.y)};
    if (finger.type == SDL_FINGERDOWN) {
        auto p = screen.area.ToGame(point, screen.window, screen.drawable);
        if (!p || touches_.count(finger.fingerId)) return;
        // The game numbers fingers from 0, reusing the lowest free number, as phones do.
        int id = 0;
        while (std::any_of(touches_.begin(), touches_.end(), [&](auto& t) { return t.second == id; })) id++;
        // With fingers 0 and 1 down, lifting 0 and touching again gives the new finger 0, while
        // the other keeps its 1.
        touches_[finger.fingerId] = id;
        input.FingerDown(id, *p);
        return;
    }
    auto it = touches_.find(finger.fingerId);
    if (it == touches_.end()) return;
    vec2 p = screen.area.ToGameClamped(point, screen.window, screen.drawable);
    if (finger.type == SDL_FINGERMOTION) {
        input.FingerMove(it->second, p);
    } else {
        input.FingerUp(it->second, p);
        touches_.erase(it);
    }
}

// Each finger is clamped on its own, so near an edge the pair is no longer even about its centre:
// centre 30 and spread 50 give 0 and 80. The places are kept because the lift needs them and may
// come from Tick, which has no screen at hand.
void DesktopInput::PlacePair(Input& input, const ScreenGeometry& screen, bool down) {
    vec2 left = Clamp(screen, pairCentre_ - vec2(pairSpread_, 0));
    vec2 right = Clamp(screen, pairCentre_ + vec2(pairSpread_, 0));
    if (down) {
        input.FingerDown(kLeftFinger, left);
        input.FingerDown(kRightFinger, right);
    } else {
        input.FingerMove(kLeftFinger, left);
        input.FingerMove(kRightFinger, right);
    }
    leftPosition_ = left;
    rightPosition_ = right;
}

void DesktopInput::LiftPair(Input& input) {
    input.FingerUp(kLeftFinger, leftPosition_);
    input.FingerUp(kRightFinger, rightPosition_);
    pair_ = Pair::None;
}

// A wheel step at 10.0 s holds the pinch until the first tick at or after 10.25 s, and each
// further step starts the wait again. A tilt is left alone, as the button's release ends it.
void DesktopInput::Tick(Input& input, double now) {
    if (pair_ == Pair::Pinch && now - lastWheel_ >= kWheelRest) LiftPair(input);
}

// Forgets the fingers without lifting them in the game; the host calls this right after taking the
// focus away. A release that arrives later finds nothing held and is dropped.
void DesktopInput::Reset() {
    pair_ = Pair::None;
    leftHeld_ = false;
    touches_.clear();
}

}  // namespace engine
