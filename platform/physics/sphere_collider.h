// A ball around `center` (in the object's space); its radius grows with the largest of the object's scales.
#pragma once

#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public CentredCollider {
public:
    void Bind(Fields& fields) override;

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float worldRadius() const;

    std::optional<float> Intersect(const Ray& ray, float maxDistance, vec3& normal) const override;
    bool ContainsPoint(vec3 worldPoint) const override;
    std::unique_ptr<btCollisionShape> MakeShape(vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
