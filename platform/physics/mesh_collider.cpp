/*
 * Turns triangle meshes into Bullet shapes while sharing the costly parts. Triangles are copied
 * out of a mesh once, a search tree is built over them when a shape is first asked for, and each
 * collider wraps that tree at its own scale. Both caches hold weak pointers, so colliders and
 * their shapes decide how long the data lives.
 */
#include "platform/physics/mesh_collider.h"

#include <map>

#include "platform/physics/collider_body.h"
#include "platform/render/asset_fields.h"
#include "platform/render/mesh.h"
#include "platform/scene/fields.h"
#include "platform/scene/registry.h"

namespace engine {
namespace {

// One search tree over a set of triangles, shared by every collider that has them.
struct MeshTree {
    std::shared_ptr<const TriangleSoup> soup;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;

    explicit MeshTree(std::shared_ptr<const TriangleSoup> s) : soup(std::move(s)) {
        btIndexedMesh mesh;
        mesh.m_numTriangles = int(soup->triangleCount());
        // Bullet keeps these pointers and copies nothing, so `soup` must outlive the shape; as the
        // first member it is destroyed last.
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(soup->indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
        mesh.m_numVertices = int(soup->positions.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(soup->positions.data());
        mesh.m_vertexStride = sizeof(vec3);
        triangles.addIndexedMesh(mesh, PHY_INTEGER);
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }
};

std::shared_ptr<MeshTree> TreeFor(const std::shared_ptr<const TriangleSoup>& soup) {
    static std::map<const TriangleSoup*, std::weak_ptr<MeshTree>> trees;
    auto& slot = trees[soup.get()];
    // A live tree holds its soup, so the key's address cannot be reused while this lock succeeds.
    if (auto tree = slot.lock()) return tree;
    auto tree = std::make_shared<MeshTree>(soup);
    slot = tree;
    std::erase_if(trees, [](auto& entry) { return entry.second.expired(); });
    return tree;
}

// The shared tree at this collider's scale; it keeps the tree alive.
class ScaledMesh : public btScaledBvhTriangleMeshShape {
public:
    // The base is built before `tree_`, so the shape is read before the pointer is moved from.
    ScaledMesh(std::shared_ptr<MeshTree> tree, vec3 scale)
        : btScaledBvhTriangleMeshShape(tree->shape.get(), ToBullet(scale)), tree_(std::move(tree)) {}

private:
    std::shared_ptr<MeshTree> tree_;
};

std::shared_ptr<const TriangleSoup> TrianglesOf(const Mesh& mesh) {
    auto soup = std::make_shared<TriangleSoup>();
    soup->positions = mesh.vertices();
    soup->indices = mesh.triangles();
    return soup;
}

// A baked mesh is shared and not changed, so its triangles are taken once for every collider that names it.
std::shared_ptr<const TriangleSoup> SharedTrianglesOf(const std::shared_ptr<Mesh>& mesh) {
    static std::map<const Mesh*, std::pair<std::weak_ptr<Mesh>, std::weak_ptr<const TriangleSoup>>> taken;
    auto& [owner, soup] = taken[mesh.get()];
    // A new mesh may get the address of a destroyed one; comparing the owner keeps it from
    // receiving the old triangles.
    if (auto s = soup.lock(); s && owner.lock() == mesh) return s;
    auto fresh = TrianglesOf(*mesh);
    owner = mesh;
    soup = fresh;
    return fresh;
}

}  // namespace

ENGINE_COMPONENT(MeshCollider);

void MeshCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields("convex", convex);
    fields("mesh", named_);
    fields("triangles", triangles_);
}

void MeshCollider::OnEnable() {
    // Triangles set earlier, by SetMesh or from data, win over the named mesh. The name is then
    // dropped, so enabling again keeps them.
    if (named_ && !triangles_) triangles_ = SharedTrianglesOf(named_);
    named_ = nullptr;
    Collider::OnEnable();
}

void MeshCollider::SetMesh(const Mesh& mesh) { SetMesh(TrianglesOf(mesh)); }

void MeshCollider::SetMesh(std::shared_ptr<const TriangleSoup> triangles) {
    triangles_ = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(vec3 scale) const {
    // Null keeps the collider out of the collision world, and its shape stays dirty until there
    // are triangles.
    if (!triangles_ || triangles_->triangleCount() == 0) return nullptr;
    return std::make_unique<ScaledMesh>(TreeFor(triangles_), scale);
}

}  // namespace engine
