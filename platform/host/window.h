// The desktop window and its OpenGL ES 3.0 context.
//
// The window keeps the game's aspect: any shape of window shows the game's area at the largest size that fits,
// centred, with black bars outside, at the drawable's full resolution so that a high-density display is sharp.
// A frame is drawn into a framebuffer of exactly the area's size (bound by BeginFrame, so the game draws from
// (0, 0) as on a phone's screen), which Present copies into the bars' middle. The context is made current and
// announced to the drawing service (GlContext::AdoptCurrent).
#pragma once

#include <stdexcept>
#include <string>

#include "platform/host/letterbox.h"
#include "platform/scene/math.h"

struct SDL_Window;

namespace engine {

// One clear line for the player: no display, no GL.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    ivec2 size{480, 800};  // in window points; also the game's aspect
    std::string title = "Tarnwick";
    bool offscreen = false;  // SDL's offscreen driver: the same context with no display
    bool vsync = true;
};

class Window {
public:
    explicit Window(const WindowOptions& options);  // a WindowError when it cannot open
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    ivec2 windowSize() const;    // points
    ivec2 drawableSize() const;  // pixels
    Letterbox area() const { return Letterbox::Fit(drawableSize(), aspect_); }
    float aspect() const { return aspect_; }
    unsigned id() const;
    SDL_Window* sdl() const { return window_; }

    // Binds the game's framebuffer, sized to the area, with the viewport on all of it. It keeps the last frame's
    // pixels, which the drawing service draws over (RenderService::keepsLastFrame); a new size holds nothing.
    void BeginFrame();
    // Puts the game's picture between black bars and shows it.
    void Present();

private:
    void SizeFramebuffer(ivec2 size);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    float aspect_;
    unsigned framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
    ivec2 framebufferSize_{0};
};

}  // namespace engine
