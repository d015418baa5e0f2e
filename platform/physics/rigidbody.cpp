/*
 * Moves an object by its velocity and spin in fixed steps. AddForce, AddTorque and the Move calls
 * change nothing at once: they store changes that the next Step applies and clears. Physics calls
 * Step for each enabled body, and Step ends with Turn for the rotation.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody);

Rigidbody::~Rigidbody() {
    if (physics_) physics_->Remove(*this);
}

void Rigidbody::Bind(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
    fields("detectCollisions", detectCollisions);
    fields("velocity", velocity);
    fields("angularVelocity", angularVelocity);
    fields("maxAngularVelocity", maxAngularVelocity);
}

void Rigidbody::OnEnable() {
    physics_ = world().Find<Physics>();
    if (physics_) physics_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->Remove(*this);
    physics_ = nullptr;
}

vec3 Rigidbody::position() const { return transform().position(); }

// A force acts for one fixed step; an impulse is a whole change of momentum at once.
vec3 Rigidbody::Change(vec3 amount, ForceMode mode, float mass) {
    constexpr float kStep = 0.02f;
    switch (mode) {
        // A force of 10 on a mass of 2 adds 10 * 0.02 / 2 = 0.1 to the velocity; as an impulse it
        // adds 5.
        case ForceMode::Force: return amount * kStep / mass;
        case ForceMode::Impulse: return amount / mass;
        case ForceMode::VelocityChange: return amount;
        case ForceMode::Acceleration: return amount * kStep;
    }
    return vec3(0);
}

void Rigidbody::AddForce(vec3 force, ForceMode mode) {
    if (!isKinematic) velocityChange_ += Change(force, mode, mass);
}

void Rigidbody::AddTorque(vec3 torque, ForceMode mode) {
    if (!isKinematic) spinChange_ += Change(torque, mode, mass);
}

void Rigidbody::Step(float dt, vec3 gravity) {
    Transform& t = transform();
    // Put in place first, so a body that is not kinematic moves on from the new position within
    // the same step.
    if (pendingPosition_) t.SetPosition(*pendingPosition_);
    if (pendingRotation_) t.SetRotation(*pendingRotation_);
    pendingPosition_.reset();
    pendingRotation_.reset();
    if (isKinematic) {
        // Drops changes stored before the body became kinematic, which would otherwise act once it
        // is released.
        velocityChange_ = spinChange_ = vec3(0);
        return;
    }
    if (useGravity) velocity = velocity + gravity * dt;
    velocity = velocity + velocityChange_;
    // Dividing slows the body without ever reversing it, however large a positive drag is: 10 at
    // drag 5 becomes 10 / 1.1, about 9.09.
    velocity = velocity / (1 + drag * dt);
    velocityChange_ = vec3(0);
    t.SetPosition(t.position() + velocity * dt);
    Turn(dt);
}

void Rigidbody::Turn(float dt) {
    angularVelocity = angularVelocity + spinChange_;
    angularVelocity = angularVelocity / (1 + angularDrag * dt);
    spinChange_ = vec3(0);
    float speed = glm::length(angularVelocity);
    // Scales the whole vector, so the axis is kept; `speed` must follow, as it is the divisor that
    // makes the axis unit length below.
    if (speed > maxAngularVelocity) angularVelocity *= maxAngularVelocity / speed, speed = maxAngularVelocity;
    // Without a spin there is no axis, and the division below would be by zero.
    if (speed == 0) return;
    Transform& t = transform();
    // Multiplied from the left, so the turn is about world axes. A speed of 7 over 0.02 s is 0.14
    // radians, about 8 degrees.
    t.SetRotation(AngleAxis(speed * dt * kRad2Deg, angularVelocity / speed) * t.rotation());
}

}  // namespace engine
