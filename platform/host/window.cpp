#include "platform/host/window.h"

#include <cstdlib>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <string>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "platform/scene/log.h"

namespace engine {
namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void OpenVideo(bool offscreen) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!offscreen && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        throw WindowError("No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // The game suspends itself when minimised; the desktop's screensaver is none of its business.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(fmt::format("No display to open a window on: {}", SDL_GetError()));
    }
    // Without a display SDL falls back on drawing into memory, which nobody would see.
    std::string driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("No display to open a window on: only SDL's " + driver + " driver could start");
    }
}

void AskForGles() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

Window::Window(const WindowOptions& options) : aspect_(float(options.size.x) / float(options.size.y)) {
#ifdef __SANITIZE_ADDRESS__
    // The GL driver keeps what it allocates for a display and a context for the life of the process.
    __lsan::ScopedDisabler driverAllocations;
#endif
    OpenVideo(options.offscreen);
    AskForGles();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(fmt::format("Cannot open a window with OpenGL: {}", why));
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(fmt::format("No OpenGL ES 3.0 for the window: {}", why));
    }
    // Vsync where the driver offers it; the frame pacer holds the limit either way.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    Log::Debug("OpenGL: {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ivec2 Window::windowSize() const {
    ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

ivec2 Window::drawableSize() const {
    ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

unsigned Window::id() const { return SDL_GetWindowID(window_); }

void Window::BeginFrame() {
    ivec2 size = drawableSize();
    Letterbox box = area();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(box.x, box.y, box.width, box.height);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
