/*
 * Turns a camera's pose, lens fields and screen rectangle into matrices, point conversions and
 * picking rays, and lets other code draw in its pass. Viewport space is the meeting point: world
 * points reach it through the view and projection matrices, screen points through the pixel
 * rectangle, and the remaining conversions chain the two. No result is cached, so a changed field,
 * pose or screen size shows in the next call.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/frame_damage.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Camera);

void Camera::Bind(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    fields("rect", rect);
}

// Searches afresh on each call and takes the first active tagged object with an enabled camera;
// tagged objects without one are passed over. The bare pointer does not keep the camera alive.
Camera* Camera::main() {
    if (!World::hasCurrent()) return nullptr;
    for (auto& object : World::current().FindObjectsWithTag("MainCamera")) {
        if (!object->activeInHierarchy()) continue;
        if (auto camera = object->GetComponent<Camera>(); camera && camera->enabled()) return camera.get();
    }
    return nullptr;
}

ivec2 Camera::screenSize() const {
    const Device& device = world().device();
    return {device.screenWidth, device.screenHeight};
}

vec4 Camera::pixelRect() const {
    vec2 screen = vec2(screenSize());
    return {rect.x * screen.x, rect.y * screen.y, rect.z * screen.x, rect.w * screen.y};
}

float Camera::aspect() const {
    vec4 r = pixelRect();
    // A rectangle without height gives 1 instead of a division by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

mat4 Camera::worldToCameraMatrix() const {
    // Only the pose counts: a camera's scale never stretches its view.
    mat4 pose = glm::translate(mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // A size of 5 at aspect 2 shows 20 units across and 10 up.
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

vec3 Camera::WorldToViewportPoint(vec3 world) const {
    vec3 local = vec3(worldToCameraMatrix() * vec4(world, 1));
    vec4 clip = projectionMatrix() * vec4(local, 1);
    // Perspective clip.w is the distance in front, so a point behind the camera has negative z and
    // comes out mirrored in x and y.
    vec2 ndc = vec2(clip) / (orthographic ? 1.0f : clip.w);
    return {ndc * 0.5f + 0.5f, local.z};
}

vec3 Camera::ViewportToWorldPoint(vec3 viewport) const {
    vec2 ndc = vec2(viewport) * 2.0f - 1.0f;
    // Half the view's height at that distance: with a 90 degree field of view and z 10 it is 10,
    // so viewport y 1 lies 10 units above the axis.
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * kDeg2Rad * 0.5f) * viewport.z;
    vec3 local(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewport.z);
    return transform().position() + transform().rotation() * local;
}

vec3 Camera::ScreenToViewportPoint(vec3 screen) const {
    vec4 r = pixelRect();
    // For a camera on the right half of a 1000 pixel wide screen, x 750 gives (750 - 500) / 500 =
    // 0.5.
    return {(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
}

vec3 Camera::ViewportToScreenPoint(vec3 viewport) const {
    vec4 r = pixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

vec3 Camera::WorldToScreenPoint(vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

vec3 Camera::ScreenToWorldPoint(vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The given z is ignored. In perspective the near plane must lie in front of the camera, since at
// distance 0 the origin would equal the position and leave no direction.
Ray Camera::ViewportPointToRay(vec3 viewport) const {
    vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    vec3 direction = orthographic ? transform().forward() : origin - transform().position();
    return {origin, Normalized(direction)};
}

Ray Camera::ScreenPointToRay(vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

int Camera::AddDrawCallback(const AnyHandle& owner, std::function<void(Camera&)> draw, DescribeDraw describe) {
    return afterRenderers_.Subscribe(
        owner, [draw = std::move(draw), describe = std::move(describe)](Camera& camera, FrameDamage* damage) {
            // One subscription serves both passes: RunDrawCallbacks raises it with null to draw,
            // DescribeDrawCallbacks with the frame's pieces.
            if (!damage)
                draw(camera);
            else if (describe)
                describe(camera, *damage);
            else
                damage->Unknown();
        });
}

}  // namespace engine
