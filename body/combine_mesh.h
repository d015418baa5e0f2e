// The container of the swab's and the laser's marks ("MedcineContainer"): from 40 marks on, or when forced (the
// finger lifts, the laser goes), every mark under it is merged into one mesh that fades out over a second, so
// that the scene never holds more than 39 separate marks.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "tools/mark_merger.h"

namespace engine {
class Material;
class MeshFilter;
}  // namespace engine

// It is the container's `MarkMerger`, through which the laser merges its marks.
class CombineMesh : public engine::Component, public MarkMerger {
public:
    static constexpr int MergeFrom = 40;

    void Start() override;

    void CombineChildMesh(const std::shared_ptr<engine::Material>& mat, bool combimeForce) override;

    engine::Handle<engine::Object> newMeshContainer;
    engine::Handle<engine::MeshFilter> meshFilter;  // the latest merged mesh
};
