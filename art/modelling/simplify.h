// Reduces a mesh to about `triangles` triangles with meshoptimizer, keeping the shape within `error` (a share
// of the mesh's size), and drops the vertices that no triangle uses any more. With `lockBorder`, the vertices of
// open edges stay, so that pieces of one surface simplified apart still meet.
#pragma once

#include "art/modelling/mesh.h"
#include "art/modelling/surface_nets.h"

namespace art {

RawMesh Simplified(const RawMesh& mesh, size_t triangles, float error = 0.02f, bool lockBorder = false);

// The same for a finished mesh: the kept vertices keep their normals, paint and baked light, so a small copy of a
// model (an icon) looks like the model.
Mesh Simplified(const Mesh& mesh, size_t triangles, float error = 0.02f);

}  // namespace art
