// The shared container of the marks that instruments leave on the body (the laser's burns, the swab's stains): a
// scene object named "MedcineContainer", made by whichever instrument needs it first, with its `CombineMesh`, the
// `MarkMerger` that batches the marks. A container without a merger simply removes a finished stroke's marks a
// second later.
#pragma once

#include <memory>

#include "platform/scene/handle.h"

namespace engine {
class Material;
class Object;
class World;
}  // namespace engine

class MarkMerger {
public:
    static constexpr float FadeSeconds = 1;

    virtual ~MarkMerger() = default;
    // Merges the container's loose marks with `mat`: from 40 marks on, or at once when `force` is set.
    virtual void CombineChildMesh(const std::shared_ptr<engine::Material>& mat, bool force) = 0;

    // The scene's container, made when missing.
    static engine::Handle<engine::Object> Container(engine::World& world);
    static void Merge(engine::World& world, const std::shared_ptr<engine::Material>& mat, bool force);
};
