#include "body/combine_mesh.h"

#include "body/body_layers.h"
#include "platform/render/material.h"
#include "platform/render/mesh_combine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(CombineMesh);
ENGINE_COMPONENT(DestroyByTime);

namespace {
constexpr const char* kMaterialAlpha = "_Alpha";
}  // namespace

void CombineMesh::Start() { newMeshContainer = world().CreateObject("NewMeshContainer"); }

void CombineMesh::CombineChildMesh(std::shared_ptr<engine::Material> mat, bool combimeForce) {
    int marks = transform().childCount();
    if (marks == 0 || (!combimeForce && marks < MergeFrom)) return;
    auto merged = world().CreateObject("NewMesh", newMeshContainer);
    merged->SetLayer(Layer::Prompt);
    merged->SetActive(false);
    std::vector<engine::MeshPart> parts;
    for (auto& filter : gameObject().GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (!filter->sharedMesh) continue;
        parts.push_back({filter->sharedMesh.get(), filter->transform().localToWorld()});
        if (filter->gameObject().handle() != gameObject().handle()) world().Destroy(filter->gameObject());
    }
    meshFilter = merged->AddComponent<engine::MeshFilter>();
    meshFilter->sharedMesh = std::make_shared<engine::Mesh>(engine::CombineMeshes(parts, "NewMesh"));
    merged->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
    merged->AddComponent<DestroyByTime>();
    merged->SetActive(true);
}

// The merged marks fade out through the material's transparency, then go.
void DestroyByTime::Start() {
    startTime = world().time().time;
    engine::Transform& t = transform();
    engine::Object& drawn = t.childCount() > 0 ? *t.GetChild(0) : gameObject();
    auto renderer = drawn.GetComponent<engine::MeshRenderer>();
    if (!renderer || renderer->sharedMaterials.empty() || !renderer->sharedMaterials[0]) return;
    mat = std::make_shared<engine::Material>(*renderer->sharedMaterials[0]);
    renderer->SetSharedMaterial(mat);
}

void DestroyByTime::Update() {
    float elapsed = float(world().time().time - startTime);
    if (elapsed > destroyTime) return world().Destroy(gameObject());
    if (mat) mat->SetFloat(kMaterialAlpha, std::min(0.999f, 1 - elapsed / destroyTime));
}
