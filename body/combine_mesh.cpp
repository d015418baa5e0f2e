/*
 * Replaces many small mark objects with one mesh object. `Start` makes a separate container for
 * the results, so a merged mesh is not a child of the marks' container and is not counted or
 * merged again. Each merge gathers the meshes, destroys their objects, and builds the new object
 * with its timer.
 */
#include "body/combine_mesh.h"

#include "body/body_layers.h"
#include "camera/scene_effects.h"
#include "platform/render/material.h"
#include "platform/render/mesh_combine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(CombineMesh);

void CombineMesh::Start() { newMeshContainer = world().CreateObject("NewMeshContainer"); }

void CombineMesh::CombineChildMesh(const std::shared_ptr<engine::Material>& mat, bool combimeForce) {
    int marks = transform().childCount();
    // Unforced, 39 marks return here and 40 are merged; forced, one is enough, but an empty
    // container yields nothing.
    if (marks == 0 || (!combimeForce && marks < MergeFrom)) return;
    auto merged = world().CreateObject("NewMesh", newMeshContainer);
    merged->SetLayer(Layer::Prompt);
    merged->SetActive(false);
    std::vector<engine::MeshPart> parts;
    for (auto& filter : gameObject().GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (!filter->sharedMesh) continue;
        parts.push_back({filter->sharedMesh.get(), filter->transform().localToWorld()});
        // The container may carry a filter itself, and must survive its own merge.
        if (filter->gameObject().handle() != gameObject().handle()) world().Destroy(filter->gameObject());
    }
    meshFilter = merged->AddComponent<engine::MeshFilter>();
    meshFilter->sharedMesh = std::make_shared<engine::Mesh>(engine::CombineMeshes(parts, "NewMesh"));
    merged->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
    merged->AddComponent<DestroyByTime>();
    // Activated last, once mesh, material and timer are all in place.
    merged->SetActive(true);
}
