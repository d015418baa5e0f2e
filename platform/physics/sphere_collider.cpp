/*
 * Answers ray, point and Bullet shape requests for a ball whose centre is carried to world space
 * by the transform, with one scaling rule behind all three, so that queries and simulation agree
 * on its size.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/physics/collider_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(SphereCollider);

namespace {
// Scaled unevenly a sphere stays a sphere, as large as its largest axis.
float LargestAxis(vec3 scale) {
    // A mirrored axis has a negative scale, so sizes are compared without signs: (-3, 1, 2) gives
    // 3.
    vec3 s = glm::abs(scale);
    return std::max(s.x, std::max(s.y, s.z));
}
}  // namespace

void SphereCollider::Bind(Fields& fields) {
    CentredCollider::Bind(fields);
    fields("radius", radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::worldRadius() const { return radius_ * LargestAxis(transform().lossyScale()); }

std::optional<float> SphereCollider::Intersect(const Ray& ray, float maxDistance, vec3& normal) const {
    vec3 c = transform().TransformPoint(center_);
    float r = worldRadius();
    vec3 oc = ray.origin - c;
    float b = glm::dot(oc, ray.direction), q = glm::dot(oc, oc) - r * r;
    if (q <= 0) return std::nullopt;  // it starts inside
    float disc = b * b - q;
    if (disc < 0 || b > 0) return std::nullopt;
    // The nearer root of t² + 2bt + q = 0, which holds for a direction of length one. From 5 away
    // with radius 0.5, b = -5, q = 24.75 and disc = 0.25, so t = 4.5.
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    normal = Normalized(ray.GetPoint(t) - c);
    return t;
}

bool SphereCollider::ContainsPoint(vec3 worldPoint) const {
    vec3 d = worldPoint - transform().TransformPoint(center_);
    return glm::dot(d, d) <= worldRadius() * worldRadius();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(vec3 scale) const {
    return std::make_unique<btSphereShape>(radius_ * LargestAxis(scale));
}

}  // namespace engine
