// A box around `center` (in the object's space) of `size`, turned and scaled with the object.
#pragma once

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public CentredCollider {
public:
    void Bind(Fields& fields) override;

    vec3 size() const { return size_; }
    void SetSize(vec3 size);

    std::optional<float> Intersect(const Ray& ray, float maxDistance, vec3& normal) const override;
    bool ContainsPoint(vec3 worldPoint) const override;
    std::unique_ptr<btCollisionShape> MakeShape(vec3 scale) const override;

private:
    vec3 size_{1};
};

}  // namespace engine
