// Triangles that rays hit from the front only. A ray that starts inside a closed mesh leaves it through back
// faces and so hits nothing of it. `convex` is kept for the game's own rules; the shape is always the triangles.
//
// Colliders with the same triangles share one search tree, so a copied patient costs no new tree.
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/triangle_soup.h"

namespace engine {

class MeshCollider : public Collider {
public:
    void Bind(Fields& fields) override;

    const std::shared_ptr<const TriangleSoup>& sharedMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const TriangleSoup> mesh);
    bool convex = false;

    bool exactShape() const override { return false; }
    std::optional<float> Intersect(const Ray&, float, vec3&) const override { return std::nullopt; }
    bool ContainsPoint(vec3) const override { return false; }
    std::unique_ptr<btCollisionShape> MakeShape(vec3 scale) const override;

private:
    std::shared_ptr<const TriangleSoup> mesh_;
};

}  // namespace engine
