// The container of the swab's and the laser's marks ("MedcineContainer"): from 40 marks on, or when forced (the
// finger lifts, the laser goes), every mark under it is merged into one mesh that fades out over a second, so
// that the scene never holds more than 39 separate marks.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
class Material;
class MeshFilter;
}  // namespace engine

class CombineMesh : public engine::Component {
public:
    static constexpr int MergeFrom = 40;

    void Start() override;

    void CombineChildMesh(std::shared_ptr<engine::Material> mat, bool combimeForce);

    engine::Handle<engine::Object> newMeshContainer;
    engine::Handle<engine::MeshFilter> meshFilter;  // the latest merged mesh
};
