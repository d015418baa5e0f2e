/*
 * Keeps Bullet's collision world in step with the enabled colliders and moves the rigid bodies.
 * Colliders join a list when enabled, but get their Bullet object later, when Sync sends them
 * through Place, which calls Rebuild if the present shape does not fit. Sync returns at once when
 * neither transforms nor colliders have changed since its last pass.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cstring>

#include "platform/physics/collider.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {

Transform& RaycastHit::transform() const { return object->transform(); }
Handle<Rigidbody> RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Physics::Physics() : impl_(std::make_unique<Impl>()) {
    // Shapes are placed by Sync alone, and only those that moved.
    impl_->world.setForceUpdateAllAabbs(false);
    impl_->TestOnlyReportingPairs();
}

Physics::~Physics() {
    for (Collider* c : impl_->colliders) {
        // Each collider owns its Bullet object, which must leave the world while the world still
        // exists. Forgetting the service then stops the collider's destructor from calling back
        // into it.
        impl_->Leave(*c);
        c->ForgetPhysics();
    }
    for (Rigidbody* b : impl_->bodies) b->ForgetPhysics();
}

size_t Physics::colliderCount() const { return impl_->colliders.size(); }

void Physics::Add(Collider& collider) {
    auto& list = impl_->colliders;
    if (std::find(list.begin(), list.end(), &collider) == list.end()) list.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    impl_->Leave(collider);
    std::erase(impl_->colliders, &collider);
    std::erase_if(impl_->touching,
                  [&](const TriggerPair& p) { return p.a.unchecked() == &collider || p.b.unchecked() == &collider; });
}

void Physics::Add(Rigidbody& body) {
    auto& list = impl_->bodies;
    if (std::find(list.begin(), list.end(), &body) == list.end()) list.push_back(&body);
}

void Physics::Remove(Rigidbody& body) { std::erase(impl_->bodies, &body); }

// --- Keeping Bullet's world in step with the scene

void Physics::Impl::Leave(Collider& collider) {
    ColliderBody* body = collider.body();
    // The world holds a plain pointer to the object, so it is removed before SetBody frees it.
    if (body && body->inWorld) world.removeCollisionObject(&body->object);
    collider.SetBody(nullptr);
}

void Physics::Impl::Place(Collider& collider) {
    if (collider.gameObject().layer() == kWidgetLayer) return Leave(collider);
    const mat4& m = collider.transform().localToWorld();
    ColliderBody* body = collider.body();
    // Compared bit for bit: a float comparison of every element costs more than the whole rest of the pass.
    if (body && !collider.shapeDirty && std::memcmp(&body->matrix, &m, sizeof(mat4)) == 0) return;
    vec3 scale = collider.transform().lossyScale();
    // A move or turn reuses the shape; a changed scale needs a new one, as the scale is built into
    // it.
    if (!body || collider.shapeDirty || body->scale != scale) body = Rebuild(collider, scale);
    if (!body) return;
    body->matrix = m;
    quat q = collider.transform().rotation();
    // The centre goes through the whole matrix and so is scaled too: under a scale of 2, a centre
    // of (0, 1, 0) lies 2 units from the object's position.
    btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(vec3(m * vec4(collider.localCenter(), 1))));
    body->object.setWorldTransform(pose);
    body->movedAt = contactStep + 1;
    // A rebuilt body is not in the world yet and goes on to be added, which is how a changed
    // trigger flag reaches its group.
    if (body->inWorld) return world.updateSingleAabb(&body->object);
    bool trigger = collider.isTrigger();
    // Two solids never pair, since group 1 is not in mask 2. A trigger has group 2 and mask 3, so
    // it meets both kinds.
    world.addCollisionObject(&body->object, trigger ? kTriggerGroup : kSolidGroup,
                             trigger ? kSolidGroup | kTriggerGroup : kTriggerGroup);
    body->inWorld = true;
}

ColliderBody* Physics::Impl::Rebuild(Collider& collider, vec3 scale) {
    Leave(collider);
    auto body = std::make_unique<ColliderBody>();
    body->shape = collider.MakeShape(scale);
    if (!body->shape) return nullptr;
    body->scale = scale;
    body->object.setCollisionShape(body->shape.get());
    body->object.setUserPointer(&collider);
    body->object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    collider.SetBody(std::move(body));
    collider.shapeDirty = false;
    return collider.body();
}

void Physics::Sync() {
    auto& s = *impl_;
    // The stored counts start at the highest value, not zero, so that the first call does a full
    // pass.
    if (s.syncedPoses == Transform::changeCount() && s.syncedEdits == Collider::editCount()) return;
    s.syncedPoses = Transform::changeCount();
    s.syncedEdits = Collider::editCount();
    for (Collider* c : s.colliders) s.Place(*c);
}

// --- Steps

void Physics::FixedStep(World&, float dt) {
    auto bodies = impl_->bodies;  // a body's move may enable or disable others
    for (Rigidbody* b : bodies) {
        // Looked up again before use, because an earlier step may have removed this body. One
        // added meanwhile waits for the next step.
        if (std::find(impl_->bodies.begin(), impl_->bodies.end(), b) != impl_->bodies.end()) b->Step(dt, gravity);
    }
}

}  // namespace engine
