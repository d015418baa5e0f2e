#include "platform/render/render_service.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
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

// The state that every camera's pass starts from, and that draw callbacks can count on.
void BeginPass(const Camera& camera) {
    vec4 r = camera.pixelRect();
    GLint x = GLint(std::lround(r.x)), y = GLint(std::lround(r.y));
    GLsizei w = GLsizei(std::lround(r.z)), h = GLsizei(std::lround(r.w));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    Clear(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // a triangle faces along cross(v1 - v0, v2 - v0): clockwise as seen, in a left-handed space
}

}  // namespace

std::vector<Camera*> RenderService::DrawOrder(World& world) {
    std::vector<Camera*> cameras;
    for (auto& handle : world.FindObjectsOfType<Camera>()) {
        if (handle->enabled()) cameras.push_back(handle.get());
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void RenderService::Draw(World& world) {
    if (!drawing || !GlContext::alive()) return;
    for (Camera* camera : DrawOrder(world)) DrawCamera(world, *camera);
    glDisable(GL_SCISSOR_TEST);
}

void RenderService::DrawCamera(World& world, Camera& camera) {
    BeginPass(camera);
    world.Call(&camera.gameObject(), [&] { camera.RunDrawCallbacks(); });
}

}  // namespace engine
