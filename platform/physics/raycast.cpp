// Ray queries. Bullet's broadphase finds the colliders near the ray; boxes and spheres are then tested exactly
// here, and mesh colliders by Bullet's triangle trees with back faces filtered out.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/collider.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// One hit before it becomes a RaycastHit. `triangle` is -1 for exactly tested shapes; for meshes
// `normal` stays zero until MakeHit works it out.
struct Found {
    Collider* collider;
    float distance;
    vec3 normal;
    int triangle;
};

// Collects the nearest hit of each collider, or only the nearest of all.
class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const Ray& ray, float length, int mask, bool all) : ray_(ray), length_(length), mask_(mask), all_(all) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    std::vector<Found> found;

    // Bullet asks this for each object near the ray. Exact shapes are tested and recorded right
    // here, and false then stops Bullet from testing them again; a mesh returns true and comes
    // back through addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* collider = static_cast<Collider*>(object->getUserPointer());
        if (!Takes(*collider)) return false;
        if (!collider->exactShape()) return !collider->ContainsPoint(ray_.origin);
        vec3 normal;
        // For a single hit the reach shrinks to the best so far: with a length of 100 and a hit at
        // 25 the fraction is 0.25, so the next shape is tested to 25. For all hits it stays at the
        // full length.
        float reach = all_ ? length_ : m_closestHitFraction * length_;
        if (auto d = collider->Intersect(ray_, reach, normal)) self().Keep({collider, *d, normal, -1});
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
        auto* collider = static_cast<Collider*>(r.m_collisionObject->getUserPointer());
        int triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Keep({collider, r.m_hitFraction * length_, vec3(0), triangle});
        // Bullet cuts the rest of the mesh test at the returned fraction. When all hits are wanted
        // it stays 1, so several triangles of one mesh may arrive and Keep picks the nearest.
        return m_closestHitFraction;
    }

private:
    bool Takes(const Collider& c) const {
        const Object& o = c.gameObject();
        int layer = o.layer();
        // The widgets' layer is refused whatever the mask says, even with kAllLayers. The default
        // mask has bit 2 clear, so layer 2 gives 0 here and is skipped.
        if (layer == Physics::kWidgetLayer || !(mask_ & (1 << layer))) return false;
        return c.isActiveAndEnabled();
    }
    RayCallback& self() const { return const_cast<RayCallback&>(*this); }
    void Keep(const Found& f) {
        if (!all_) {
            // On a tie the hit found first stays.
            if (!found.empty() && found[0].distance <= f.distance) return;
            found.assign(1, f);
            // Lowering the fraction is what lets later tests, here and in Bullet, stop short of
            // this hit.
            m_closestHitFraction = f.distance / length_;
            return;
        }
        // One entry per collider: a nearer hit replaces it, a farther one is dropped.
        auto it = std::find_if(found.begin(), found.end(), [&](const Found& e) { return e.collider == f.collider; });
        if (it == found.end()) return found.push_back(f);
        if (f.distance < it->distance) *it = f;
    }

    Ray ray_;
    float length_;
    int mask_;
    bool all_;
};

// A mesh's normal comes from its triangle in world space, so that scaled meshes get it right too.
vec3 MeshNormal(const MeshCollider& mesh, int triangle) {
    const TriangleSoup& soup = *mesh.triangles();
    const mat4& m = mesh.transform().localToWorld();
    vec3 v[3];
    // Triangle 4 reads indices 12, 13 and 14.
    for (int i = 0; i < 3; i++) v[i] = vec3(m * vec4(soup.positions[soup.indices[size_t(triangle) * 3 + i]], 1));
    // The order of the corners decides the side the normal points to: (0,0,0), (1,0,0), (0,1,0)
    // gives (0,0,1).
    return Normalized(glm::cross(v[1] - v[0], v[2] - v[0]));
}

RaycastHit MakeHit(const Ray& ray, const Found& f) {
    RaycastHit hit;
    hit.distance = f.distance;
    hit.point = ray.GetPoint(f.distance);
    hit.normal = f.normal;
    hit.triangleIndex = f.triangle;
    // The cast holds because a triangle index can come only from addSingleResult, which needs
    // exactShape() to be false, and MeshCollider is the type that says so. Another such type would
    // need its own case here.
    if (f.triangle >= 0) hit.normal = MeshNormal(static_cast<const MeshCollider&>(*f.collider), f.triangle);
    hit.collider = Handle<Collider>(f.collider);
    hit.object = Handle<Object>(&f.collider->gameObject());
    return hit;
}

std::vector<Found> Trace(Physics& physics, btCollisionWorld& world, const Ray& ray, float maxDistance, int mask,
                         bool all) {
    float length = std::min(maxDistance, Physics::kUnlimited);
    // A zero length must not get further, since Keep divides by it; a zero direction gives no ray
    // to follow.
    if (length <= 0 || ray.direction == vec3(0)) return {};
    // Must precede the ray test, or the ray would meet colliders where they stood at the last
    // pass.
    physics.Sync();
    RayCallback callback(ray, length, mask, all);
    world.rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), callback);
    // `found` is a member, not a local, so without the move it would be copied.
    return std::move(callback.found);
}

}  // namespace

bool Physics::Cast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask) {
    auto found = Trace(*this, impl_->world, ray, maxDistance, layerMask, false);
    if (found.empty()) return false;
    if (hit) *hit = MakeHit(ray, found[0]);
    return true;
}

std::vector<RaycastHit> Physics::CastAll(const Ray& ray, float maxDistance, int layerMask) {
    auto found = Trace(*this, impl_->world, ray, maxDistance, layerMask, true);
    // Nearest first; equal distances in the order the colliders were made, so that runs repeat.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Bullet's own order of visiting depends on its tree, so it cannot serve as the order of
        // results.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial() < b.collider->serial();
    });
    std::vector<RaycastHit> hits;
    for (const Found& f : found) hits.push_back(MakeHit(ray, f));
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // Uses the service of the current world, which must therefore exist when game code casts a
    // ray.
    return World::current().Get<Physics>().Cast(ray, &hit, maxDistance, layerMask);
}

bool Physics::Raycast(vec3 origin, vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return World::current().Get<Physics>().Cast(ray, nullptr, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return World::current().Get<Physics>().CastAll(ray, maxDistance, layerMask);
}

}  // namespace engine
