// A camera: a view of the scene drawn into a rectangle of the screen.
//
// Left-handed like the rest of the engine: a camera looks along its own +z with +y up. Perspective cameras have a
// vertical field of view in degrees, orthographic ones a half-height in world units. Cameras draw in order of
// `depth` (lower first; equal depths in order of creation): scene cameras, then widget cameras, then the
// instrument camera. A camera draws the renderers whose object's layer is in its culling mask, opaque ones front
// to back and then transparent ones back to front, and then runs its draw callbacks, through which other services
// (widgets) draw into the same pass.
//
// Screen points are in pixels from the bottom left of the whole screen; viewport points go from 0 to 1 across the
// camera's own rectangle. The z of both is the distance in front of the camera along its forward axis.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/scene/ray.h"

namespace engine {

class FrameDamage;

enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half of the view's height, in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int32_t cullingMask = -1;  // a bit per layer; -1 draws all 32
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    vec4 rect{0, 0, 1, 1};  // x, y, width, height as parts of the screen, from the bottom left

    void Bind(Fields& fields) override;

    // Of the camera whose object has the tag "MainCamera" and is active; null when there is none.
    static Camera* main();

    // --- The view.
    ivec2 screenSize() const;  // the whole screen, from the world's device
    vec4 pixelRect() const;    // x, y, width, height in pixels
    float aspect() const;      // width over height of the pixel rectangle
    mat4 worldToCameraMatrix() const;
    mat4 projectionMatrix() const;  // maps the camera's z from near to far onto -1 to 1
    mat4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }
    bool Sees(int layer) const { return (uint32_t(cullingMask) >> (layer & 31)) & 1u; }

    // --- Conversions.
    vec3 WorldToScreenPoint(vec3 world) const;
    vec3 ScreenToWorldPoint(vec3 screen) const;
    vec3 WorldToViewportPoint(vec3 world) const;
    vec3 ViewportToWorldPoint(vec3 viewport) const;
    vec3 ScreenToViewportPoint(vec3 screen) const;
    vec3 ViewportToScreenPoint(vec3 viewport) const;
    // A ray from the near plane through the point; for an orthographic camera it runs along the camera's forward.
    Ray ScreenPointToRay(vec3 screen) const;
    Ray ScreenPointToRay(vec2 screen) const { return ScreenPointToRay(vec3(screen, 0)); }
    Ray ViewportPointToRay(vec3 viewport) const;

    // --- Drawing into this camera's pass. Callbacks run after the camera's renderers, with its viewport set, the
    // depth test on and writing, blending off; they may change that state but leave the scissor as it is, since
    // the frame may be drawn again only inside it. The owner ends the callback with it. `describe`, when given,
    // adds to the frame's pieces what `draw` will draw this frame (frame_damage.h), so that a frame that changed
    // in part is drawn again only there; a callback without one makes each frame in which it draws a whole one.
    using DescribeDraw = std::function<void(Camera&, FrameDamage&)>;
    int AddDrawCallback(const AnyHandle& owner, std::function<void(Camera&)> draw, DescribeDraw describe = {});
    void RemoveDrawCallback(int id) { afterRenderers_.Unsubscribe(id); }
    void RunDrawCallbacks() { afterRenderers_.Raise(*this, nullptr); }
    void DescribeDrawCallbacks(FrameDamage& damage) { afterRenderers_.Raise(*this, &damage); }

private:
    Event<Camera&, FrameDamage*> afterRenderers_;  // drawing without the pieces, describing with them
};

}  // namespace engine
