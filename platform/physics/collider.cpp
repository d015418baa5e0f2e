/*
 * Ties a collider to the physics service for as long as it is enabled. Edits to the trigger flag
 * or centre build nothing here: they mark the shape stale and raise a count shared by all
 * colliders. Physics::Sync compares that count and makes the shape again.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_body.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (physics_) physics_->Remove(*this);
}

void Collider::Bind(Fields& fields) { fields("isTrigger", isTrigger_); }

void CentredCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields("center", center_);
}

void CentredCollider::SetCenter(vec3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::OnEnable() {
    physics_ = world().Find<Physics>();
    if (physics_) physics_->Add(*this);
    // Enabling counts as an edit, or Sync could return early when no transform has moved and leave
    // this collider out of the world.
    ShapeChanged();
}

void Collider::OnDisable() {
    if (physics_) physics_->Remove(*this);
    physics_ = nullptr;
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

Handle<Rigidbody> Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::SetBody(std::unique_ptr<ColliderBody> body) { body_ = std::move(body); }

void Collider::ShapeChanged() {
    shapeDirty = true;
    ++editCount_;
}

}  // namespace engine
