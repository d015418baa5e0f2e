/*
 * Holds a box collider's size and tests rays and points by moving them into the box's own space,
 * where its faces line up with the axes. Intersect and ContainsPoint invert the transform's matrix
 * for this, while MakeShape builds a Bullet shape from the size and a given scale.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/collider_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);

void BoxCollider::Bind(Fields& fields) {
    CentredCollider::Bind(fields);
    fields("size", size_);
}

void BoxCollider::SetSize(vec3 size) {
    size_ = size;
    ShapeChanged();
}

// The slab test in the box's own space, where the ray's parameter is still the world distance.
std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance, vec3& normal) const {
    const mat4& m = transform().localToWorld();
    // A transform flattened to zero on an axis has no inverse, so the box cannot be hit.
    if (glm::determinant(m) == 0) return std::nullopt;
    mat4 inv = glm::inverse(m);
    vec3 o = vec3(inv * vec4(ray.origin, 1)), d = vec3(inv * vec4(ray.direction, 0));
    vec3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;
    float near = -1e30f, far = 1e30f;
    int axis = -1;
    for (int i = 0; i < 3; i++) {
        if (d[i] == 0) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        // For a box of size 1 at the origin, a unit ray from x = -5 along +x enters at 4.5 and
        // leaves at 5.5. Over the axes, near keeps the latest entry and far the earliest exit;
        // near beyond far is a miss.
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > near) near = t1, axis = i;
        far = std::min(far, t2);
    }
    if (axis < 0 || near > far || near < 0 || near > maxDistance) return std::nullopt;  // near < 0: it starts inside
    vec3 local(0);
    local[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    // The inverse transpose keeps the normal at right angles to its face under uneven scale.
    normal = Normalized(glm::transpose(glm::mat3(inv)) * local);
    return near;
}

bool BoxCollider::ContainsPoint(vec3 worldPoint) const {
    const mat4& m = transform().localToWorld();
    if (glm::determinant(m) == 0) return false;
    vec3 p = vec3(glm::inverse(m) * vec4(worldPoint, 1)) - center_;
    vec3 half = glm::abs(size_) * 0.5f;
    return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y && std::abs(p.z) <= half.z;
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(vec3 scale) const {
    vec3 half = glm::abs(size_ * scale) * 0.5f;
    // Bullet's box takes half extents: size 2 at scale 3 gives 3.
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    shape->setMargin(0);
    return shape;
}

}  // namespace engine
