/*
 * Draws the world's enabled cameras in order of depth. Draw gathers renderers, ambient settings
 * and a light, and where the last frame is kept asks Damage which boxes of it have changed; then
 * DrawPass runs for each camera over the whole frame or once per box. A pass collects and sorts
 * the visible items and draws them one by one through DrawItem. Gather has to come before Collect,
 * which reads the renderers_ it filled, and items_, preparedPrograms_ and redraw_ carry state
 * between these steps.
 */
#include "platform/render/render_service.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_warmup.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

void Clear(const Camera& camera) {
    GLbitfield bits = 0;
    if (camera.clearFlags == ClearFlags::SolidColor || camera.clearFlags == ClearFlags::Skybox) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != ClearFlags::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (bits) glClear(bits);
}

// The camera's rectangle in the framebuffer, rounded as the viewport is.
PixelBox CameraBox(const Camera& camera, ivec2 origin) {
    vec4 r = camera.pixelRect() + vec4(vec2(origin), 0, 0);
    // Position and size are rounded apart: x 100.4 and width 50.5 give 100 and 51, so the box runs
    // from 100 up to 151.
    ivec2 low(std::lround(r.x), std::lround(r.y)), size(std::lround(r.z), std::lround(r.w));
    return {low, low + size};
}

// Scissors to the box, narrowed to the part of the frame being drawn again.
void Scissor(PixelBox box, const std::optional<PixelBox>& redraw) {
    if (redraw) box = box.Intersection(*redraw);
    // Boxes that do not meet can leave high below low. glScissor rejects a negative size and would
    // keep the previous rectangle, so it is raised to 0, which draws nothing.
    ivec2 size = glm::max(box.high - box.low, ivec2(0));
    glScissor(box.low.x, box.low.y, size.x, size.y);
}

void SetViewport(const Camera& camera, ivec2 origin, const std::optional<PixelBox>& redraw) {
    PixelBox box = CameraBox(camera, origin);
    // The viewport stays the camera's whole box while a part is redrawn, so that the picture lands
    // on the same pixels; only the scissor narrows.
    glViewport(box.low.x, box.low.y, box.high.x - box.low.x, box.high.y - box.low.y);
    Scissor(box, redraw);
    glEnable(GL_SCISSOR_TEST);
}

// The camera's rectangle, narrowed to a renderer's own clip when it has one.
void SetScissor(const Camera& camera, ivec2 origin, vec4 clip, const std::optional<PixelBox>& redraw) {
    vec4 r = camera.pixelRect();
    // A clip is x, y, width, height in the space of pixelRect, before the origin is added; no
    // width means no clip. A camera of 800 by 600 and a clip of (700, 500, 200, 200) leave (700,
    // 500, 100, 100). A clip outside the rectangle ends with size 0.
    if (clip.z > 0) {
        vec2 low = glm::max(vec2(r.x, r.y), vec2(clip.x, clip.y));
        vec2 high = glm::max(low, glm::min(vec2(r.x + r.z, r.y + r.w), vec2(clip.x + clip.z, clip.y + clip.w)));
        r = vec4(low, high - low);
    }
    r += vec4(vec2(origin), 0, 0);
    ivec2 low(std::lround(r.x), std::lround(r.y)), size(std::lround(r.z), std::lround(r.w));
    Scissor({low, low + size}, redraw);
}

// Black, with depth and stencil, as a window's frame begins: all of the framebuffer, or one box of it.
void ClearToBlack(const std::optional<PixelBox>& box) {
    if (box) {
        glEnable(GL_SCISSOR_TEST);
        Scissor(*box, std::nullopt);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

uint64_t KeyOf(const void* thing) { return uint64_t(reinterpret_cast<uintptr_t>(thing)); }

// The state that every camera's pass starts from, and that draw callbacks can count on.
void DefaultState() {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a second material can draw over the same triangles of the first.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // a triangle faces along cross(v1 - v0, v2 - v0): clockwise as seen, in a left-handed space
}

void SetState(const Shader& shader, const Material& material) {
    // A faded material on a shader without blending is drawn with alpha; a shader that blends
    // keeps its own mode.
    shader.ApplyState(shader.blend == Blend::Off && material.faded() ? Blend::Alpha : shader.blend);
}

vec3 Rgb(const Color& c, float k = 1) { return vec3(c.r, c.g, c.b) * k; }

}  // namespace

RenderService::RenderService() = default;
// Defined here, where ShaderWarmup is a complete type, as deleting warmup_ requires.
RenderService::~RenderService() = default;

void RenderService::WarmShaders(std::vector<std::string> shaders, double msPerFrame) {
    warmup_ = std::make_unique<ShaderWarmup>(std::move(shaders));
    warmupMsPerFrame_ = msPerFrame;
}

std::vector<Camera*> RenderService::DrawOrder(World& world) {
    std::vector<Camera*> cameras;
    for (auto& handle : world.FindObjectsOfType<Camera>()) {
        if (handle->enabled()) cameras.push_back(handle.get());
    }
    // Cameras of equal depth keep the order they were found in; a higher depth is drawn later, on
    // top.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void RenderService::Animate(World& world) {
    float dt = world.time().deltaTime;
    for (auto& system : world.FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled()) continue;
        world.Call(&system->gameObject(), [&] { system->Simulate(dt); });
    }
}

void RenderService::Gather(World& world) {
    renderers_.clear();
    for (auto& handle : world.FindObjectsOfType<Renderer>()) {
        if (handle->enabled()) renderers_.push_back(handle.get());
    }
    lighting_ = {};
    static const RenderSettings defaults;
    const RenderSettings* settings = world.FindObjectOfType<RenderSettings>().ifAlive();
    if (!settings) settings = &defaults;
    lighting_.sky = Rgb(settings->ambientSky);
    lighting_.ground = Rgb(settings->ambientGround);
    lighting_.rim = Rgb(settings->rimColor);
    for (auto& light : world.FindObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        lighting_.toLight = light->toLight();
        lighting_.light = Rgb(light->color, light->intensity);
        // Only the first enabled light found counts; with none, the values set by the reset above
        // stay.
        break;
    }
    time_ = float(world.time().time);
    timeSinceLoad_ = float(world.time().timeSinceLevelLoad);
}

void RenderService::Draw(World& world) {
    stats_ = {};
    if (!drawing || !GlContext::alive()) {
        damage_.Forget();
        return;
    }
    bool warmed = false;
    // framesDrawn_ advances only while a warm-up is pending, since the test of warmup_ comes
    // first.
    if (warmup_ && framesDrawn_++ > 0) {  // the first frame is never held up
        DefaultState();
        glEnable(GL_SCISSOR_TEST);  // as in a camera's pass
        if (warmup_->Step(warmupMsPerFrame_)) warmup_.reset();
        warmed = true;
    }
    Gather(world);
    std::vector<Camera*> cameras = DrawOrder(world);
    // No value means draw the whole frame; an empty list means that nothing changed and nothing is
    // drawn.
    std::optional<std::vector<PixelBox>> boxes;
    if (keepsLastFrame)
        boxes = Damage(world, cameras);
    else
        damage_.Forget();
    if (warmed) boxes.reset();  // the warm-up has drawn over the last frame
    stats_.whole = !boxes;
    if (!boxes) {
        if (keepsLastFrame) ClearToBlack(std::nullopt);
        for (Camera* camera : cameras) DrawPass(world, *camera);
    } else {
        DrawOver(world, cameras, *boxes);
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Each box is cleared and drawn again by every camera, as if it were the whole frame.
void RenderService::DrawOver(World& world, const std::vector<Camera*>& cameras, const std::vector<PixelBox>& boxes) {
    for (const PixelBox& box : boxes) {
        // DrawPass reads redraw_ to skip cameras and narrow scissors; it is reset after the loop
        // so that later passes cover the whole frame.
        redraw_ = box;
        stats_.redrawnPixels += box.area();
        ClearToBlack(box);
        for (Camera* camera : cameras) DrawPass(world, *camera);
    }
    redraw_.reset();
}

std::optional<std::vector<PixelBox>> RenderService::Damage(World& world, const std::vector<Camera*>& cameras) {
    glm::ivec4 screen(world.device().screenWidth, world.device().screenHeight, screenOrigin);
    // The origin is part of screen, so a moved picture starts afresh too.
    if (screen != lastScreen_) damage_.Forget();  // a framebuffer of another size holds nothing of the last frame
    lastScreen_ = screen;
    damage_.SetOrigin(screenOrigin);
    for (Camera* camera : cameras) {
        Collect(*camera);
        // Only cameras with nothing but callbacks can be compared: one visible item makes the
        // frame unknown.
        if (!items_.empty()) {
            damage_.Unknown();
            break;
        }
        // Without the origin, which damage_ has from SetOrigin; DrawPass compares the resulting
        // boxes with rectangles that include it.
        PixelBox box = CameraBox(*camera, ivec2(0));
        damage_.Add(KeyOf(camera), ContentHash().Add(camera->clearFlags).Add(camera->backgroundColor).Add(box).value(),
                    box);
        bool described = false;  // stays false when a callback fails
        world.Call(&camera->gameObject(), [&] {
            camera->DescribeDrawCallbacks(damage_);
            described = true;
        });
        if (!described) damage_.Unknown();
        if (damage_.unknown()) break;
    }
    stats_.culled = 0;  // counted again as the passes draw
    return damage_.Finish();
}

void RenderService::DrawCamera(World& world, Camera& camera) {
    damage_.Forget();  // the picture is drawn over whatever the framebuffer held
    Gather(world);
    DrawPass(world, camera);
    glDisable(GL_SCISSOR_TEST);
}

void RenderService::DrawPass(World& world, Camera& camera) {
    if (redraw_ && !CameraBox(camera, screenOrigin).Overlaps(*redraw_)) return;
    // Before Clear, because glClear fills the scissor box and not the viewport.
    SetViewport(camera, screenOrigin, redraw_);
    Clear(camera);
    DefaultState();
    Collect(camera);
    // The uniforms hold this camera's view, so each program has to get them again in each pass.
    preparedPrograms_.clear();
    for (const Item& item : items_) {
        bool clipped = item.renderer->screenClip.z > 0;
        if (clipped) SetScissor(camera, screenOrigin, item.renderer->screenClip, redraw_);
        world.Call(&item.renderer->gameObject(), [&] { DrawItem(camera, item); });
        if (clipped) SetScissor(camera, screenOrigin, vec4(0), redraw_);
    }
    glBindVertexArray(0);
    // Items may leave their own blend, depth and cull state behind; the callbacks start from the
    // default.
    DefaultState();
    world.Call(&camera.gameObject(), [&] { camera.RunDrawCallbacks(); });
}

void RenderService::Collect(const Camera& camera) {
    items_.clear();
    Frustum frustum(camera.viewProjection());
    vec3 eye = camera.transform().position(), forward = camera.transform().forward();
    for (Renderer* r : renderers_) {
        if (!camera.Sees(r->gameObject().layer()) || r->empty()) continue;
        Bounds b = r->bounds();
        if (!frustum.Touches(b)) {
            stats_.culled++;
            continue;
        }
        // Depth along the view, not straight-line distance: a thing 3 ahead and 4 aside counts as
        // 3, not 5.
        float distance = glm::dot(b.center - eye, forward);
        for (size_t i = 0; i < r->sharedMaterials.size(); i++) {
            Material* m = r->sharedMaterials[i].get();
            if (m) items_.push_back({r, int(i), m, m->renderQueue(), distance});
        }
    }
    // Opaque things front to back, so that hidden pixels are rejected early; see-through ones back to front.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Lower queues come first whatever the distance. The sort is stable, so the slots of one
        // renderer, equal in distance, keep their order within a queue.
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.queue < Shader::kTransparentQueue ? a.distance < b.distance : a.distance > b.distance;
    });
}

void RenderService::SetFrameUniforms(const Camera& camera, ShaderProgram& program) {
    // Uniform values stay with a program, so once a pass is enough however many items share it.
    if (std::find(preparedPrograms_.begin(), preparedPrograms_.end(), &program) != preparedPrograms_.end()) return;
    preparedPrograms_.push_back(&program);
    program.Set("uViewProjection", camera.viewProjection());
    program.Set("uEye", camera.transform().position());
    program.Set("uViewForward", camera.transform().forward());
    program.Set("uOrthographic", camera.orthographic ? 1.0f : 0.0f);
    program.Set("uToLight", lighting_.toLight);
    program.Set("uLightColor", lighting_.light);
    program.Set("uSky", lighting_.sky);
    program.Set("uGround", lighting_.ground);
    program.Set("uRim", lighting_.rim);
    program.Set("uTime", time_);
    program.Set("uTimeSinceLoad", timeSinceLoad_);
}

void RenderService::DrawItem(const Camera& camera, const Item& item) {
    Shader& shader = *item.material->shader();
    ShaderProgram& program = shader.program();
    item.renderer->Prepare(camera);
    SetState(shader, *item.material);
    program.Use();
    SetFrameUniforms(camera, program);
    item.material->Apply(program);
    // After Apply, so the renderer's values win over the material's.
    item.renderer->AfterMaterial(program);
    mat4 model = item.renderer->modelMatrix();
    program.Set("uModel", model);
    // With a scale of (2, 1, 1) a normal's x is multiplied by 0.5, which keeps it perpendicular to
    // the stretched surface.
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(model)));
    item.renderer->DrawGeometry(item.index);
    stats_.drawCalls++;
}

}  // namespace engine
