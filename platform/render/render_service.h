// The drawing service: in the frame's Draw step it draws every enabled camera on an active object, in order of
// depth, into whatever framebuffer is bound (the window's, or the offscreen one of gl_context.h).
//
// A camera's pass: set its viewport, clear as its flags say, draw the renderers it sees (by culling mask and
// frustum), opaque ones front to back and then transparent ones back to front, then run its draw callbacks
// (widgets). Nothing is drawn when there is no GL context, so the windowless player plays exactly as one that
// draws.
//
// Where the framebuffer keeps its pixels from frame to frame (`keepsLastFrame`), the service clears and draws
// again only the rectangles where this frame differs from the last (frame_damage.h), and nothing when nothing
// changed. That holds for frames of widgets alone: a camera that sees a renderer, or a draw callback that cannot
// say what it draws, makes the frame a whole one.
//
// Every program gets these uniforms, besides its material's properties:
//     uViewProjection, uModel, uNormalMatrix (mat4)  uEye, uViewForward (vec3)  uOrthographic (1 or 0)
//     uToLight, uLightColor, uSky, uGround, uRim (vec3)  uTime (seconds of game time)
//     uTimeSinceLoad (seconds since the active scene loaded)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/frame_damage.h"
#include "platform/scene/math.h"
#include "platform/scene/service.h"

namespace engine {

class Camera;
class Renderer;
class ShaderProgram;
class Material;
class ShaderWarmup;

class RenderService : public Service {
public:
    RenderService();
    ~RenderService() override;
    // Advances particle systems by the frame's scaled time.
    void Animate(World& world) override;
    void Draw(World& world) override;
    // Compiles these shaders ahead of their first use (shader_warmup.h), spending about `msPerFrame` of each
    // drawn frame but the first, before its cameras, until all are done.
    void WarmShaders(std::vector<std::string> shaders, double msPerFrame);
    bool warming() const { return warmup_ != nullptr; }
    // Draws one camera now, for pictures of a single view.
    void DrawCamera(World& world, Camera& camera);
    // Cameras that draw this frame, in drawing order.
    static std::vector<Camera*> DrawOrder(World& world);

    // Skips drawing while false, for runs that only need pictures now and then.
    bool drawing = true;
    // The framebuffer holds what the last frame drew when the next begins, and nobody else clears it: the
    // service clears it to black (colour, depth and stencil) where it draws. Off, whoever binds the framebuffer
    // clears it, and every frame is drawn whole.
    bool keepsLastFrame = false;
    // Where the screen's bottom left lies in the framebuffer, for a window that letterboxes it.
    ivec2 screenOrigin{0, 0};

    // What the last frame drew, for benchmarks.
    struct Stats {
        int drawCalls = 0;
        int culled = 0;
        bool whole = false;         // drawn whole, not in part over the last frame
        int64_t redrawnPixels = 0;  // of the rectangles drawn again, when in part
    };
    const Stats& stats() const { return stats_; }

private:
    struct Item {
        Renderer* renderer;
        int index;  // of the material
        Material* material;
        int queue;
        float distance;
    };
    struct Lighting {
        vec3 toLight{0, 1, 0}, light{0}, sky{0}, ground{0}, rim{0};
    };
    void Gather(World& world);
    // The rectangles to draw again over the last frame; nullopt to draw the frame whole.
    std::optional<std::vector<PixelBox>> Damage(World& world, const std::vector<Camera*>& cameras);
    void DrawOver(World& world, const std::vector<Camera*>& cameras, const std::vector<PixelBox>& boxes);
    void DrawPass(World& world, Camera& camera);
    void Collect(const Camera& camera);
    void DrawItem(const Camera& camera, const Item& item);
    void SetFrameUniforms(const Camera& camera, ShaderProgram& program);

    std::vector<Renderer*> renderers_;
    std::vector<Item> items_;
    std::vector<ShaderProgram*> preparedPrograms_;  // programs that have this pass's camera uniforms
    Lighting lighting_;
    float time_ = 0;
    float timeSinceLoad_ = 0;
    Stats stats_;
    FrameDamage damage_;
    std::optional<PixelBox> redraw_;  // the part of the framebuffer being drawn again, or all of it
    glm::ivec4 lastScreen_{0};        // the size and origin of the screen that the last frame was drawn for
    std::unique_ptr<ShaderWarmup> warmup_;
    double warmupMsPerFrame_ = 0;
    int framesDrawn_ = 0;
};

}  // namespace engine
