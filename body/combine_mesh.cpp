#include "body/combine_mesh.h"

#include <vector>

#include "body/body_layers.h"
#include "camera/scene_effects.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(CombineMesh);

namespace {

// Appends a mark's mesh in world space.
void AppendPart(engine::Mesh& into, const engine::Mesh& part, const engine::mat4& toWorld) {
    std::vector<engine::vec3> v = into.vertices(), n = into.normals();
    std::vector<engine::vec2> uv = into.uv();
    std::vector<engine::vec4> colors = into.colors();
    std::vector<uint32_t> tris = into.triangles();
    uint32_t base = uint32_t(v.size());
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    for (size_t i = 0; i < part.vertices().size(); i++) {
        v.push_back(engine::vec3(toWorld * engine::vec4(part.vertices()[i], 1)));
        if (i < part.normals().size()) n.push_back(glm::normalize(normalMatrix * part.normals()[i]));
        uv.push_back(i < part.uv().size() ? part.uv()[i] : engine::vec2(0));
        colors.push_back(i < part.colors().size() ? part.colors()[i] : engine::vec4(1));
    }
    for (uint32_t t : part.triangles()) tris.push_back(base + t);
    into.SetVertices(std::move(v));
    if (n.size() == into.vertices().size()) into.SetNormals(std::move(n));
    into.SetUv(std::move(uv));
    into.SetColors(std::move(colors));
    into.SetTriangles(std::move(tris));
}

}  // namespace

void CombineMesh::Start() {
    if (!newMeshContainer) newMeshContainer = world().CreateObject("NewMeshContainer");
}

void CombineMesh::CombineChildMesh(const std::shared_ptr<engine::Material>& mat, bool combimeForce) {
    int marks = transform().childCount();
    if (marks == 0 || (!combimeForce && marks < MarksPerMerge)) return;
    if (!newMeshContainer) newMeshContainer = world().CreateObject("NewMeshContainer");
    auto merged = world().CreateObject("NewMesh", newMeshContainer);
    merged->SetLayer(Layer::Prompt);
    auto mesh = std::make_shared<engine::Mesh>("NewMesh");
    for (auto& filter : gameObject().GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (filter->sharedMesh) AppendPart(*mesh, *filter->sharedMesh, filter->transform().localToWorld());
    }
    for (int i = marks - 1; i >= 0; i--) world().Destroy(transform().GetChild(i));
    mesh->RecalculateBounds();
    meshFilter = merged->AddComponent<engine::MeshFilter>();
    meshFilter->sharedMesh = mesh;
    merged->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
    merged->AddComponent<DestroyByTime>();
}
