// Surface nets: one vertex in every grid cell that the surface crosses, at the mean of the crossings on the
// cell's edges, and a quad across every crossed grid edge. Smooth, watertight and free of slivers.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "art/modelling/sdf.h"

namespace art {

struct Bounds {
    glm::vec3 low, high;
};

struct RawMesh {
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;  // triangles, facing out of the shape
};

RawMesh SurfaceNets(const Field& field, Bounds bounds, float cell);

}  // namespace art
