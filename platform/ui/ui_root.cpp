#include "platform/ui/ui_root.h"

#include "platform/render/camera.h"
#include "platform/render/frame_damage.h"
#include "platform/render/gl_context.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_renderer.h"

namespace engine {

ENGINE_COMPONENT(UIRoot);

void UIRoot::Bind(Fields&) {}

// The camera below the root draws it, and is kept looking at exactly the virtual screen.
void UIRoot::LateUpdate() {
    auto camera = gameObject().GetComponentInChildren<Camera>();
    if (!camera) return;
    camera->orthographic = true;
    camera->orthographicSize = kHeight * 0.5f * transform().lossyScale().y;
    if (camera == camera_) return;
    camera_ = camera;
    camera->AddDrawCallback(
        AnyHandle(life()), [this](Camera&) { Draw(); },
        [this](Camera& c, FrameDamage& damage) { Describe(c, damage); });
}

void UIRoot::Draw() {
    if (!GlContext::alive()) return;
    UIRenderer::Draw(BuildDrawCalls(*this), vec2(virtualWidth(), kHeight) * 0.5f);
}

void UIRoot::Describe(const Camera& camera, FrameDamage& damage) {
    std::vector<UIPiece> pieces;
    BuildDrawCalls(*this, &pieces);
    // The root's space spans the camera's rectangle, as UIRenderer draws it.
    vec4 r = camera.pixelRect();
    vec2 half = vec2(virtualWidth(), kHeight) * 0.5f, origin(r.x, r.y), size(r.z, r.w);
    auto pixel = [&](vec2 p) { return origin + (p / half * 0.5f + 0.5f) * size; };
    for (const UIPiece& piece : pieces) {
        vec4 b = piece.bounds;
        damage.Add(uint64_t(reinterpret_cast<uintptr_t>(piece.widget)), piece.content,
                   PixelBox::Around(pixel(vec2(b.x, b.y)), pixel(vec2(b.z, b.w))));
    }
}

UIRoot* UIRoot::Of(Object& object) { return object.GetComponentInParent<UIRoot>().ifAlive(); }

vec2 UIRoot::screenSize() const {
    const Device& d = gameObject().world().device();
    return {float(std::max(d.screenWidth, 1)), float(std::max(d.screenHeight, 1))};
}

vec2 UIRoot::ScreenToVirtual(vec2 pixels) const { return (pixels - screenSize() * 0.5f) / pixelsPerUnit(); }

vec2 UIRoot::VirtualToScreen(vec2 units) const { return units * pixelsPerUnit() + screenSize() * 0.5f; }

mat4 UIRoot::FromObject(const Object& object) const {
    return transform().worldToLocal() * object.transform().localToWorld();
}

}  // namespace engine
