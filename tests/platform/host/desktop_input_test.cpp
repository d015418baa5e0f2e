/*
 * Feeds hand-made SDL events to DesktopInput and checks the touches and back key that come out of
 * Input. Send hands over one event with a time in seconds; Frame begins a frame and returns its
 * touches as text. All positions go through one fixed screen, where a point is two pixels, the
 * area starts at pixel 160 and y is turned to count from the bottom: window (200, 100) becomes
 * game (240, 600). Events sent together may show over several frames, so the order of Send and
 * Frame calls matters.
 */
#include "platform/host/desktop_input.h"

#include <SDL2/SDL_touch.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A window of 400 x 400 points drawn at 800 x 800 pixels; the game's area is 480 x 800 pixels from x = 160.
const ScreenGeometry kScreen{Letterbox::Fit({800, 800}, 0.6f), {400, 400}, {800, 800}};

// The event starts zeroed, so its mouse id is 0 and it passes for a real mouse unless a test sets
// the touch id.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Wheel(int steps, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = steps;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// SDL gives finger positions as fractions of the window: (0.5, 0.25) is pixel (400, 200), which is
// game (240, 600).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

const char* Phase(TouchPhase p) {
    // The order must follow the values of TouchPhase, which index this array.
    const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
    return names[int(p)];
}

class DesktopInputTest : public ::testing::Test {
protected:
    void Send(const SDL_Event& e, double now = 0) { desktop.Handle(e, input, kScreen, now); }
    // The touches of the next frame, as "finger phase x y".
    std::vector<std::string> Frame() {
        input.BeginFrame();
        std::vector<std::string> seen;
        for (auto& t : input.touches()) {
            seen.push_back(fmt::format("{} {} {} {}", t.fingerId, Phase(t.phase), t.position.x, t.position.y));
        }
        return seen;
    }
    using Lines = std::vector<std::string>;
    DesktopInput desktop;
    Input input;
};

TEST_F(DesktopInputTest, TheLeftButtonIsAFingerThatCanOnlyComeDownInsideTheArea) {
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 200));  // on the left bar: nothing
    Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 200));
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100));
    EXPECT_EQ(Frame(), Lines{"0 began 240 600"});
    // 10 points are pixel 20, which is 140 left of the area, so x is held at 0.
    Send(Motion(10, 100));  // slid onto the bar: held at the area's edge
    EXPECT_EQ(Frame(), Lines{"0 moved 0 600"});
    Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 100));
    EXPECT_EQ(Frame(), Lines{"0 ended 0 600"});
}

TEST_F(DesktopInputTest, TheWheelPinchesAboutThePointerAndLiftsOnceItRests) {
    // The pointer is at game (240, 400) and the fingers start 80 pixels to either side, at 160 and
    // 320. Two steps make that 80 * 1.1 * 1.1 = 96.8, hence 143.2 and 336.8 in the second frame.
    Send(Wheel(1, 200, 200), 1.0);
    Send(Wheel(1, 200, 200), 1.1);  // away from the player twice: the fingers spread by 1.1 twice
    EXPECT_EQ(Frame(), (Lines{"1 began 160 400", "2 began 320 400"}));
    EXPECT_EQ(Frame(), (Lines{"1 moved 143.2 400", "2 moved 336.8 400"}));
    desktop.Tick(input, 1.2);  // still turning
    EXPECT_EQ(Frame(), (Lines{"1 stationary 143.2 400", "2 stationary 336.8 400"}));
    // 0.3 s after the last step the fingers lift; 0.1 s after it they were still held.
    desktop.Tick(input, 1.4);
    EXPECT_EQ(Frame(), (Lines{"1 ended 143.2 400", "2 ended 336.8 400"}));
}

TEST_F(DesktopInputTest, ARightDragIsTwoFingersMovingTogether) {
    // The fingers stand 40 pixels to either side of the pointer's x of 240; 50 points up then
    // raises both by 100 pixels.
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 200));
    EXPECT_EQ(Frame(), (Lines{"1 began 200 400", "2 began 280 400"}));
    Send(Motion(200, 150));
    EXPECT_EQ(Frame(), (Lines{"1 moved 200 500", "2 moved 280 500"}));
    Send(Wheel(1, 200, 150));  // a wheel during a tilt is not a pinch
    Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 200, 150));
    EXPECT_EQ(Frame(), (Lines{"1 ended 200 500", "2 ended 280 500"}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(DesktopInputTest, TouchesAreFingersNumberedFromZeroAndTheirMouseCopiesAreIgnored) {
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f));
    SDL_Event copy = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100);
    // SDL also reports touches as mouse events marked with this id; unmarked, this one would press
    // as the left button.
    copy.button.which = SDL_TOUCH_MOUSEID;
    Send(copy);
    EXPECT_EQ(Frame(), (Lines{"0 began 240 600", "1 began 440 400"}));
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));  // takes the lowest free number once 0 has lifted
    // Number 0 is used again only after its lift has been shown: it ends one frame later and
    // begins anew in the frame after that, so no frame holds two touches numbered 0.
    EXPECT_EQ(Frame(), (Lines{"0 stationary 240 600", "1 stationary 440 400"}));
    EXPECT_EQ(Frame(), (Lines{"0 ended 240 600", "1 stationary 440 400"}));
    EXPECT_EQ(Frame(), (Lines{"0 began 240 400", "1 stationary 440 400"}));
}

TEST_F(DesktopInputTest, EscapeIsTheBackKey) {
    // Press and release arrive before the same frame yet show in two successive ones, so a quick
    // tap is not lost.
    Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Send(Key(SDL_KEYUP, SDLK_ESCAPE));
    Send(Key(SDL_KEYDOWN, SDLK_a));
    Frame();
    EXPECT_TRUE(input.backKeyDown());
    Frame();
    EXPECT_TRUE(input.backKeyUp());
    Frame();
    EXPECT_FALSE(input.backKeyDown() || input.backKeyUp());
}

}  // namespace
}  // namespace engine
