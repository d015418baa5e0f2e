/*
 * Drives the world frame by frame from SDL's events and clock. Run alternates between Pump, which
 * passes waiting events to the window or input handlers, and Frame, which waits for the pacer,
 * refreshes input and screen data, runs the world and presents the picture. The minimised flag
 * links the two: it stops frames, makes Pump block until something happens, and lets the
 * screensaver return.
 */
#include "platform/host/desktop_host.h"

#include <chrono>
#include <ctime>

#include <SDL2/SDL.h>

#include "platform/render/render_service.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

double Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

Display& ProvideDisplay(World& world) {
    if (!world.Find<Display>()) world.Provide(std::make_unique<Display>());
    return world.Get<Display>();
}

}  // namespace

DesktopHost::DesktopHost(World& world, Window& window)
    : world_(world), window_(window), display_(ProvideDisplay(world)) {
    world_.SetLocalClock(&LocalTicks);
    world_.random().Seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    world_.device().systemMemoryMB = SDL_GetSystemRAM();
    world_.input().multiTouch = SDL_GetNumTouchDevices() > 0;
    UpdateScreen();
}

// Ticks are 100 nanoseconds, so a second has 10,000,000. The zone's offset is added in the same
// unit: one hour east of UTC is 3600 seconds, or 36,000,000,000 ticks.
int64_t DesktopHost::LocalTicks() {
    constexpr int64_t kUnixEpoch = 621355968000000000;  // 1970-01-01 in ticks since the year 1
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    return kUnixEpoch + ticks + int64_t(local.tm_gmtoff) * 10000000;
}

void DesktopHost::UpdateScreen() {
    screen_ = {window_.area(), window_.windowSize(), window_.drawableSize()};
    Device& device = world_.device();
    device.screenWidth = screen_.area.width;
    device.screenHeight = screen_.area.height;
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_.sdl());
    // The display's density counts window units, so it is scaled to real pixels: 110 dpi with a
    // window 800 wide and a drawable 1600 wide gives 220. A window of no width would divide by
    // zero; then, or when SDL knows no density, the earlier value stays.
    if (display >= 0 && SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0 && screen_.window.x > 0) {
        device.dpi = dpi * float(screen_.drawable.x) / float(screen_.window.x);
    }
}

// As a phone keeps its screen on only while the game's window is shown.
void DesktopHost::KeepScreenAwake(bool awake) {
    if (awake == screenKeptAwake_) return;
    screenKeptAwake_ = awake;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopHost::WindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // One more frame tells the game that it lost focus (so it can pause and save); then none until it is back.
            if (!minimised_) lastFrameBeforeSuspension_ = true;
            minimised_ = true;
            world_.SetFocus(false);
            input_.Reset();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!minimised_) break;
            pacer_.Reset();  // the time away is not a frame's time
            minimised_ = false;
            // A window can come back without the keyboard focus. The game then stays suspended
            // until the focus event arrives.
            if (SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_INPUT_FOCUS) world_.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world_.SetFocus(false);
            input_.Reset();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: world_.SetFocus(true); break;
        default: break;
    }
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.windowID == window_.id()) WindowEvent(event);
    } else if (event.type == SDL_FINGERDOWN) {
        // Covers a touch screen that SDL had not counted when the host was made.
        world_.input().multiTouch = true;
        input_.Handle(event, world_.input(), screen_, Now());
    } else {
        input_.Handle(event, world_.input(), screen_, Now());
    }
}

// With `wait` it sleeps until an event comes, so a minimised game uses no processor time polling.
// The rest of the queue is then emptied, so a frame sees all input that has arrived.
bool DesktopHost::Pump(bool wait) {
    SDL_Event event;
    if (wait && SDL_WaitEvent(&event)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    return !closed_;
}

void DesktopHost::Frame() {
    // Sleeps a millisecond short, because a delay may overrun: 0.0125 s left gives a delay of 11
    // ms. The last two milliseconds or so pass in zero delays, asking the pacer again each time.
    for (double w; (w = pacer_.Wait(Now())) > 0;) SDL_Delay(w > 0.002 ? Uint32(w * 1000) - 1 : 0);
    double now = Now();
    float dt = float(pacer_.Begin(now));
    // Comes before the world's frame, so that a pinch which has run out is lifted in this frame
    // and not the next.
    input_.Tick(world_.input(), now);
    UpdateScreen();
    KeepScreenAwake(display_.neverSleeps() && !minimised_);
    window_.BeginFrame();
    // The window's framebuffer keeps its pixels, so an idle screen is drawn again only where it changed.
    if (auto* render = world_.Find<RenderService>()) render->keepsLastFrame = true;
    world_.Frame(dt);
    window_.Present();
}

void DesktopHost::Run() {
    while (!world_.quitRequested()) {
        if (!Pump(minimised_)) {
            world_.Quit();
            break;
        }
        // The pass that receives the minimise event still draws once through the flag, which is
        // then cleared; the next pass blocks in Pump.
        if (!minimised_ || lastFrameBeforeSuspension_) Frame();
        lastFrameBeforeSuspension_ = false;
    }
}

}  // namespace engine
