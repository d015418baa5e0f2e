// Reduces a mesh to about `triangles` triangles with meshoptimizer, keeping the shape within `error` (a share
// of the mesh's size), and drops the vertices that no triangle uses any more. With `lockBorder`, the vertices of
// open edges stay, so that pieces of one surface simplified apart still meet.
#pragma once

#include "art/modelling/surface_nets.h"

namespace art {

RawMesh Simplified(const RawMesh& mesh, size_t triangles, float error = 0.02f, bool lockBorder = false);

}  // namespace art
