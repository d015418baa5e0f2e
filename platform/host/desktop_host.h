// Runs a world in a desktop window as a phone would run it.
//
// The host hands the world its time (a steady clock, at most 60 frames a second), the device (the game's area of
// the window in pixels, its density, the machine's memory), the local clock and the touches. Losing focus
// suspends the game (`World::SetFocus(false)`); a minimised window gets one more frame, in which the game hears of
// it, and then none at all until it comes back.
// It provides the `Display` service: while the game asks for it and the window is shown, the screensaver is held off.
// Closing the window, or the game's `Quit`, ends `Run`.
#pragma once

#include "platform/host/desktop_input.h"
#include "platform/host/display.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/host.h"
#include "platform/host/window.h"

union SDL_Event;

namespace engine {

class World;

class DesktopHost {
public:
    DesktopHost(World& world, Window& window);
    void Run();

    // The local date and time, in the game's ticks.
    static int64_t LocalTicks();

private:
    bool Pump(bool wait);  // false once the window is closed
    void Handle(const SDL_Event& event);
    void WindowEvent(const SDL_Event& event);
    void UpdateScreen();
    void KeepScreenAwake(bool awake);
    void Frame();

    World& world_;
    Window& window_;
    Display& display_;
    DesktopInput input_;
    FramePacer pacer_;
    ScreenGeometry screen_;
    bool minimised_ = false;
    bool lastFrameBeforeSuspension_ = false;
    bool closed_ = false;
    bool screenKeptAwake_ = false;
};

}  // namespace engine
