/*
 * Keeps the cameras of a widget root fitted to its virtual area, hands them callbacks that draw
 * it, and converts between screen pixels, root space and object space. LateUpdate finds the
 * cameras and registers two callbacks with each: one for drawing, one for describing the frame.
 * Both end in BuildDrawCalls over the same depth range, so a description covers the panels that
 * the camera draws. The two passes share upperFrom as their border, and LowerTo decides whether
 * the lower pass stops there.
 */
#include "platform/ui/ui_root.h"

#include "platform/render/camera.h"
#include "platform/render/frame_damage.h"
#include "platform/render/gl_context.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_renderer.h"

namespace engine {

ENGINE_COMPONENT(UIRoot);

void UIRoot::Bind(Fields& fields) {
    fields("upperCamera", upperCamera);
    fields("upperFrom", upperFrom);
}

// The camera below the root draws it (the upper camera its upper panels), each kept looking at exactly the
// virtual screen.
void UIRoot::LateUpdate() {
    auto camera = gameObject().GetComponentInChildren<Camera>();
    Camera* upper = upperCamera.ifAlive();
    for (Camera* c : {camera.ifAlive(), upper}) {
        if (!c) continue;
        c->orthographic = true;
        // With the root scaled by 0.0025, half of 800 units becomes an orthographic size of 1.
        c->orthographicSize = kHeight * 0.5f * transform().lossyScale().y;
    }
    // Comparing with the camera attached last keeps the callback from being added again in each
    // frame. An upper camera that is also the widget camera is left out, since its panels would
    // then be drawn twice.
    if (upper && upper != camera.ifAlive() && upper != upperAttached_.ifAlive()) {
        upperAttached_ = upper;
        upper->AddDrawCallback(
            AnyHandle(life()), [this](Camera&) { Draw(upperFrom, INT_MAX); },
            [this](Camera& c, FrameDamage& damage) { Describe(c, damage, upperFrom, INT_MAX); });
    }
    if (!camera || camera == camera_) return;
    camera_ = camera;
    // LowerTo runs inside the callbacks, when the camera draws, so switching the upper camera on
    // or off changes the split without registering anything again.
    camera->AddDrawCallback(
        AnyHandle(life()), [this](Camera&) { Draw(INT_MIN, LowerTo()); },
        [this](Camera& c, FrameDamage& damage) { Describe(c, damage, INT_MIN, LowerTo()); });
}

// While the upper camera draws, the lower panels alone are left to the widget camera.
int UIRoot::LowerTo() const {
    Camera* upper = upperAttached_.ifAlive();
    // With the upper camera gone or disabled, the widget camera takes the whole depth range, so
    // the upper panels don't vanish.
    return upper && upper->isActiveAndEnabled() ? upperFrom : INT_MAX;
}

void UIRoot::Draw(int fromDepth, int toDepth) {
    if (!GlContext::alive()) return;
    UIRenderer::Draw(DrawCalls(fromDepth, toDepth), vec2(virtualWidth(), kHeight) * 0.5f);
}

void UIRoot::Describe(const Camera& camera, FrameDamage& damage, int fromDepth, int toDepth) {
    std::vector<UIPiece> pieces;
    BuildDrawCalls(*this, fromDepth, toDepth, &pieces);
    // The root's space spans the camera's rectangle, as UIRenderer draws it.
    vec4 r = camera.pixelRect();
    vec2 half = vec2(virtualWidth(), kHeight) * 0.5f, origin(r.x, r.y), size(r.z, r.w);
    // Maps -half to the rectangle's origin, zero to its middle and +half to its far corner.
    auto pixel = [&](vec2 p) { return origin + (p / half * 0.5f + 0.5f) * size; };
    for (const UIPiece& piece : pieces) {
        vec4 b = piece.bounds;
        // The widget's address is the key that tells one piece from another; the content hash and
        // the pixel box carry what may change.
        damage.Add(uint64_t(reinterpret_cast<uintptr_t>(piece.widget)), piece.content,
                   PixelBox::Around(pixel(vec2(b.x, b.y)), pixel(vec2(b.z, b.w))));
    }
}

std::vector<UIDrawCall> UIRoot::DrawCalls(int fromDepth, int toDepth) {
    GlyphAtlas& glyphs = GlyphAtlas::Get();
    uint64_t page = glyphs.generation();
    std::vector<UIDrawCall> calls = BuildDrawCalls(*this, fromDepth, toDepth);
    if (glyphs.generation() != page) calls = BuildDrawCalls(*this, fromDepth, toDepth);
    return calls;
}

UIRoot* UIRoot::Of(Object& object) { return object.GetComponentInParent<UIRoot>().ifAlive(); }

vec2 UIRoot::screenSize() const {
    const Device& d = gameObject().world().device();
    // At least one pixel each way, because pixelsPerUnit and virtualWidth lead to divisions by
    // these sizes.
    return {float(std::max(d.screenWidth, 1)), float(std::max(d.screenHeight, 1))};
}

// On a 1920 by 1080 screen a unit is 1.35 pixels, so the top right corner (1920, 1080) becomes
// about (711, 400).
vec2 UIRoot::ScreenToVirtual(vec2 pixels) const { return (pixels - screenSize() * 0.5f) / pixelsPerUnit(); }

vec2 UIRoot::VirtualToScreen(vec2 units) const { return units * pixelsPerUnit() + screenSize() * 0.5f; }

mat4 UIRoot::FromObject(const Object& object) const {
    return transform().worldToLocal() * object.transform().localToWorld();
}

}  // namespace engine
