/*
 * Opens an SDL window with an OpenGL ES 3.0 context and shows the game through a framebuffer of
 * the letterboxed area's size. The constructor starts video, sets the GL attributes, then makes
 * the window, the context and the GL object names, in that order. After that a frame is
 * BeginFrame, the game's drawing, then Present; SizeFramebuffer gives the buffers new storage when
 * the area's size changes. BeginFrame and Present each work out the area afresh from the drawable.
 */
#include "platform/host/window.h"

#include <algorithm>
#include <cstdlib>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <string>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "platform/render/gl_context.h"
#include "platform/scene/handle.h"
#include "platform/scene/log.h"

namespace engine {
namespace {

// A variable set to an empty text counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void OpenVideo(bool offscreen) {
    // SDL reads the driver hint while video starts, so it has to be set before SDL_InitSubSystem.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!offscreen && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        throw WindowError("No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // The desktop's screensaver stays on until the game asks to keep the screen awake (the Display service).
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

// These must be set before SDL_CreateWindow, because the window's pixel format is chosen from
// them.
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
        // The text is copied before the cleanup, whose own SDL calls may replace it. A constructor
        // that throws gets no destructor call, so what has been opened so far is undone by hand.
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
    GlContext::AdoptCurrent();
    // These are just names; storage comes with the first BeginFrame, as framebufferSize_ starts at
    // zero and the size asked for is at least 1x1.
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depthStencil_);
    // Vsync where the driver offers it; the frame pacer holds the limit either way.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    Log::Debug("OpenGL: {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// Undoes the constructor backwards: GL objects go while their context still exists, the context
// before its window, and video last.
Window::~Window() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depthStencil_);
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

void Window::SizeFramebuffer(ivec2 size) {
    // Returning early keeps the last frame's pixels; glRenderbufferStorage would discard them.
    if (size == framebufferSize_) return;
    framebufferSize_ = size;
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw CheckedError(fmt::format("the game's framebuffer of {}x{} is incomplete", size.x, size.y));
    }
}

void Window::BeginFrame() {
    Letterbox box = area();
    // A drawable with a zero side gives a 0x0 area, so both sides are raised to 1: an attachment
    // without size would make the framebuffer incomplete.
    SizeFramebuffer({std::max(box.width, 1), std::max(box.height, 1)});
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferSize_.x, framebufferSize_.y);
}

void Window::Present() {
    ivec2 size = drawableSize();
    Letterbox box = area();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on by the game would cut both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // With an aspect of 0.6, a 1000x800 drawable has a 480x800 area at x = 260, so the picture
    // covers columns 260 to 739. While a drawable that is not empty keeps its size after
    // BeginFrame, source and target match and the copy is pixel for pixel.
    glBlitFramebuffer(0, 0, framebufferSize_.x, framebufferSize_.y, box.x, box.y, box.x + box.width, box.y + box.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
