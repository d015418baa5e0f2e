// The container of the small marks that the swab paints, merged into one mesh now and then so that a long stroke
// does not draw hundreds of objects. A merge takes every mark's mesh with its place in the world, destroys the
// marks, and leaves one mesh on the prompt layer under "NewMeshContainer", which fades out over a second
// (`DestroyByTime`).
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "tools/mark_merger.h"

namespace engine {
class Material;
class MeshFilter;
}  // namespace engine

class CombineMesh : public engine::Component, public MarkMerger {
public:
    static constexpr int MarksPerMerge = 40;

    void Start() override;
    // Merges the marks into one mesh drawn with `mat`: always when forced, else once there are 40 of them.
    void CombineChildMesh(const std::shared_ptr<engine::Material>& mat, bool combimeForce) override;

    engine::Handle<engine::Object> newMeshContainer;
    engine::Handle<engine::MeshFilter> meshFilter;  // the latest merged mesh
};
