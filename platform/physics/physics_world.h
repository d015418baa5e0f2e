// Inside the physics service: Bullet's collision world and the colliders and bodies in play. Not for game code.
#pragma once

#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/physics.h"
#include "platform/scene/handle.h"

namespace engine {

struct ColliderBody;

struct TriggerPair {
    Handle<Collider> a, b;  // a was made before b
    friend bool operator==(const TriggerPair& x, const TriggerPair& y) { return x.a == y.a && x.b == y.b; }
};

// Bullet's default pools hold 4096 contact manifolds and pair algorithms, megabytes that a world whose only contacts
// are a trigger's never fills; past the pool it allocates one at a time.
inline btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

struct Physics::Impl {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<Collider*> colliders;  // in order of enabling
    std::vector<Rigidbody*> bodies;
    uint64_t syncedPoses = ~0ull, syncedEdits = ~0ull;
    std::vector<TriggerPair> touching;  // trigger contacts of the last step, in a fixed order
    int contactStep = 0;                // counts the contact tests, one after each fixed step

    void Place(Collider& collider);
    void Leave(Collider& collider);
    ColliderBody* Rebuild(Collider& collider, vec3 scale);
    void TestOnlyReportingPairs();
    std::vector<TriggerPair> FindTriggerPairs();
};

// Collision groups: only pairs with a trigger in them are ever tested for contact.
constexpr int kSolidGroup = 1;
constexpr int kTriggerGroup = 2;

}  // namespace engine
