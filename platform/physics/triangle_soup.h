// Triangles for a mesh collider: positions and three indices a triangle, in the object's own space.
//
// A triangle faces along cross(v1 - v0, v2 - v0); rays pass through it from behind. The game hands a mesh's
// triangles over as one of these; colliders share it, so it is immutable once handed over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/math.h"

namespace engine {

struct TriangleSoup {
    std::vector<vec3> positions;
    std::vector<uint32_t> indices;
    size_t triangleCount() const { return indices.size() / 3; }
};

// Triangles are handed over by code or taken from a mesh that data names; a copy shares its original's.
template <>
struct FieldTraits<std::shared_ptr<const TriangleSoup>> : PlainCopy<std::shared_ptr<const TriangleSoup>> {
    static void Load(std::shared_ptr<const TriangleSoup>&, DataReader& r) {
        r.Fail("a mesh by path under \"mesh\", not triangles");
    }
};

}  // namespace engine
