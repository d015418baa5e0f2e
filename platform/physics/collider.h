// The base of every collider: the shape that rays hit and that triggers overlap.
//
// A collider takes part while it is enabled and its object is active. Objects on the widgets' layer (5) never
// enter the physics world, and rays never hit them. A trigger is hit by rays like any collider; when it overlaps
// another collider and one of the two has a rigid body (on its object or above) whose collisions are on, the
// components of both objects (and of a body's object above them) get OnTriggerEnter, then OnTriggerStay each fixed
// step, then OnTriggerExit. A contact whose collider is disabled or destroyed ends without OnTriggerExit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/ray.h"

class btCollisionShape;

namespace engine {

class Physics;
class Rigidbody;
struct ColliderBody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // The rigid body that carries this collider: on its own object or the nearest above it.
    Handle<Rigidbody> attachedRigidbody() const;

    // --- For the physics service.
    // A distance along a ray for shapes that are tested exactly here (boxes, spheres); nothing for meshes, which
    // the physics world tests. `normal` is set with the distance.
    virtual bool exactShape() const { return true; }
    virtual std::optional<float> Intersect(const Ray& ray, float maxDistance, vec3& normal) const = 0;
    virtual bool ContainsPoint(vec3 worldPoint) const = 0;
    // The shape for the current world scale, or null when there is nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> MakeShape(vec3 scale) const = 0;
    virtual vec3 localCenter() const { return vec3(0); }
    ColliderBody* body() const { return body_.get(); }
    void SetBody(std::unique_ptr<ColliderBody> body);
    bool shapeDirty = true;                       // the shape must be made again before it is placed
    void ForgetPhysics() { physics_ = nullptr; }  // the service is going first
    // Rises whenever any collider's shape or trigger flag changes, so that the physics world looks again.
    static uint64_t editCount() { return editCount_; }

protected:
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    Physics* physics_ = nullptr;
    std::unique_ptr<ColliderBody> body_;
    static inline uint64_t editCount_ = 0;
};

// A collider with a simple shape placed at `center`, in the object's space: the box and the ball.
class CentredCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    vec3 center() const { return center_; }
    void SetCenter(vec3 center);
    vec3 localCenter() const override { return center_; }

protected:
    vec3 center_{0};
};

}  // namespace engine
