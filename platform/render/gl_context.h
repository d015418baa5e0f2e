// The OpenGL ES 3.0 context that drawing needs.
//
// The window makes its own context and calls `AdoptCurrent`. Tests and the windowless player call `Offscreen`,
// which makes one context for the life of the process through SDL's offscreen video driver (no display needed)
// and binds a framebuffer of the asked size, so that drawing and reading back work as on a window.
#pragma once

namespace engine {

class GlContext {
public:
    // The process's offscreen context with a bound framebuffer of this size (resized when asked again).
    // Throws a checked error with SDL's reason when no context can be made.
    static GlContext& Offscreen(int width, int height);
    // A context made elsewhere (the window's) is current on this thread.
    static void AdoptCurrent();
    // That context is about to go: GL objects are no longer freed through it.
    static void ReleaseAdopted();
    // A context exists: GL objects may be made and freed.
    static bool alive();

    int width() const { return width_; }
    int height() const { return height_; }
    void Resize(int width, int height);
    // Binds the offscreen framebuffer again (after something else bound its own).
    void Bind() const;

private:
    GlContext() = default;
    void Create();

    void* window_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
