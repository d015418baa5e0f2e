#include "platform/ui/ui_root.h"

#include "platform/render/camera.h"
#include "platform/render/gl_context.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/glyph_atlas.h"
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
    camera->AddDrawCallback(AnyHandle(life()), [this](Camera&) { Draw(); });
}

void UIRoot::Draw() {
    if (!GlContext::alive()) return;
    UIRenderer::Draw(DrawCalls(), vec2(virtualWidth(), kHeight) * 0.5f);
}

std::vector<UIDrawCall> UIRoot::DrawCalls() {
    GlyphAtlas& glyphs = GlyphAtlas::Get();
    uint64_t page = glyphs.generation();
    std::vector<UIDrawCall> calls = BuildDrawCalls(*this);
    if (glyphs.generation() != page) calls = BuildDrawCalls(*this);
    return calls;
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
