// The desktop window and its OpenGL ES 3.0 context.
//
// The window keeps the game's aspect: any shape of window shows the game's area at the largest size that fits,
// centred, with black bars outside, drawn at the drawable's full resolution so that a high-density display is
// sharp. An offscreen window (SDL's offscreen driver) gives the same context with no display, for pictures.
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
    bool offscreen = false;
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

    // Clears the whole framebuffer to black, the bars' colour, and sets the viewport to the game's area.
    void BeginFrame();
    void Present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    float aspect_;
};

}  // namespace engine
