// A body that moves its object by velocity, gravity, forces and drag, one fixed step of 0.02 s at a time.
//
// Each step of a body that is not kinematic, in this order and in single precision:
//     v = v + gravity * dt                 (when useGravity; gravity is 9.81 down)
//     v = v + F * dt / mass                (each force added since the last step acts for this one step)
//     v = v / (1 + drag * dt)
//     position = position + v * dt
// and likewise for the turn, with torque divided by mass, angularDrag, and at most maxAngularVelocity radians a
// second. Bodies do not push one another: colliders only stop rays and report trigger contacts. A kinematic body
// moves only where it is put (MovePosition, MoveRotation or its transform).
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace engine {

class Physics;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;  // off: its colliders report no trigger contacts
    vec3 velocity{0};
    vec3 angularVelocity{0};  // radians a second about world axes
    float maxAngularVelocity = 7;

    void AddForce(vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(vec3 torque, ForceMode mode = ForceMode::Force);
    // The body is put there at the next fixed step.
    void MovePosition(vec3 position) { pendingPosition_ = position; }
    void MoveRotation(quat rotation) { pendingRotation_ = rotation; }
    vec3 position() const;

    // For the physics service: one fixed step.
    void Step(float dt, vec3 gravity);
    void ForgetPhysics() { physics_ = nullptr; }  // the service is going first

private:
    static vec3 Change(vec3 amount, ForceMode mode, float mass);
    void Turn(float dt);

    vec3 velocityChange_{0};
    vec3 spinChange_{0};
    std::optional<vec3> pendingPosition_;
    std::optional<quat> pendingRotation_;
    Physics* physics_ = nullptr;
};

}  // namespace engine
