// Triangles that rays hit from the front only. A ray that starts inside a closed mesh leaves it through back
// faces and so hits nothing of it. `convex` is kept for the game's own rules; the shape is always the triangles.
//
// A mesh's triangles are taken when it is handed over: later changes to the mesh are seen once it is handed over
// again. Data names a baked mesh by path ("mesh: models/patients/patient3#Skin"); every collider that names the
// same mesh, and every copy of a collider, shares one set of triangles and one search tree.
#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/triangle_soup.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;

    const std::shared_ptr<const TriangleSoup>& triangles() const { return triangles_; }
    void SetMesh(const Mesh& mesh);
    void SetMesh(std::shared_ptr<const TriangleSoup> triangles);
    bool convex = false;

    bool exactShape() const override { return false; }
    std::optional<float> Intersect(const Ray&, float, vec3&) const override { return std::nullopt; }
    bool ContainsPoint(vec3) const override { return false; }
    std::unique_ptr<btCollisionShape> MakeShape(vec3 scale) const override;

private:
    std::shared_ptr<Mesh> named_;  // the mesh that data names, until its triangles are taken
    std::shared_ptr<const TriangleSoup> triangles_;
};

}  // namespace engine
