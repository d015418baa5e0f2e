/*
 * Keeps one hidden OpenGL ES 3.0 context for the process, with a framebuffer for drawing without a
 * visible window. The first Offscreen call creates them; each call then makes the context current,
 * fits the buffers to the asked size and binds them. A context made elsewhere is only reported,
 * through AdoptCurrent and ReleaseAdopted, which set the same flag that Create does. Setup steps
 * that are checked throw CheckedError on failure.
 */
#include "platform/render/gl_context.h"

#include <string>

#include <SDL2/SDL.h>

#include "platform/render/gl.h"
#include "platform/scene/handle.h"

namespace engine {
namespace {

bool contextAlive = false;

// Call it straight after the failed SDL call, before another one can replace the error text.
[[noreturn]] void Fail(const char* what) { throw CheckedError(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

void GlContext::AdoptCurrent() { contextAlive = true; }

void GlContext::ReleaseAdopted() { contextAlive = false; }

bool GlContext::alive() { return contextAlive; }

GlContext& GlContext::Offscreen(int width, int height) {
    static GlContext* context = nullptr;  // lives as long as the process, like the GL objects made in it
    if (!context) {
        auto* made = new GlContext();
        made->Create();
        // Kept only once Create has succeeded, so after a throw the next call starts again.
        context = made;
    }
    // A window that came and went meanwhile left its own context current, or none.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(context->window_), static_cast<SDL_GLContext>(context->context_));
    // At an unchanged size the buffers keep their storage.
    if (context->width_ != width || context->height_ != height) context->Resize(width, height);
    context->Bind();
    return *context;
}

void GlContext::Create() {
    // Without a display the offscreen driver gives an EGL pbuffer; a host that set up video already keeps its own.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // SDL picks its driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video for drawing");
    }
    // These attributes affect only windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window's 16x16 size does not limit drawing, which goes to the framebuffer.
    window_ = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) Fail("no window for an OpenGL ES 3.0 context");
    context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(window_));
    if (!context_) Fail("no OpenGL ES 3.0 context");
    contextAlive = true;
    // These are names only; Resize gives the renderbuffers their storage.
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
}

void GlContext::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    // Depth and stencil share one packed renderbuffer, hence the combined attachment.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw CheckedError("the offscreen framebuffer of " + std::to_string(width) + "x" + std::to_string(height) +
                           " is incomplete");
    }
}

void GlContext::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is not part of the framebuffer's state, so it is set with each bind.
    glViewport(0, 0, width_, height_);
}

}  // namespace engine
