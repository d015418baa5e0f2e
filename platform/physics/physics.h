// The physics service: rays against colliders, rigid bodies and trigger contacts, on Bullet's collision world.
//
// Rays (first hit, or every collider hit once, nearest first):
//   - hit triggers too; pass through back faces of mesh colliders; ignore a box or sphere that they start inside;
//   - never hit objects on the widgets' layer (5), inactive or destroyed objects, or disabled colliders;
//   - see transforms and layers changed earlier in the same frame: moved colliders are brought up to date before
//     a query, which costs one comparison when nothing has moved since the last one;
//   - without a mask they take every layer but 2 ("ignore raycast"); without a length they reach 10000 units.
// Bodies move in the fixed steps of 0.02 s (FixedStep), then trigger contacts are reported (AfterFixedStep). The
// same objects, calls and steps give the same results: bodies and contacts go in a fixed order.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/ray.h"
#include "platform/scene/service.h"

namespace engine {

class Collider;
class Rigidbody;

class Physics : public Service {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kWidgetLayer = 5;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kUnlimited = 10000;

    Physics();
    ~Physics() override;

    vec3 gravity{0, -9.81f, 0};

    // --- Queries of the running world's physics, as the game calls them.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimited,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(vec3 origin, vec3 direction, RaycastHit& hit, float maxDistance = kUnlimited,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kUnlimited, int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                              int layerMask = kDefaultRaycastLayers);

    // --- The same against this service.
    bool Cast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask);
    std::vector<RaycastHit> CastAll(const Ray& ray, float maxDistance, int layerMask);

    // --- Hooks of the frame.
    void FixedStep(World& world, float dt) override;
    void AfterFixedStep(World& world) override;

    // --- For colliders and bodies, as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // Brings the collision world up to date with the scene.
    void Sync();
    size_t colliderCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
