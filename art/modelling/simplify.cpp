#include "art/modelling/simplify.h"

#include <meshoptimizer.h>

namespace art {

RawMesh Simplified(const RawMesh& mesh, size_t triangles, float error, bool lockBorder) {
    RawMesh out;
    if (mesh.indices.empty()) return out;
    out.indices.resize(mesh.indices.size());
    out.indices.resize(meshopt_simplify(out.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                        &mesh.positions[0].x, mesh.positions.size(), sizeof(glm::vec3), triangles * 3,
                                        error, lockBorder ? meshopt_SimplifyLockBorder : 0));
    out.positions.resize(mesh.positions.size());
    out.positions.resize(meshopt_optimizeVertexFetch(out.positions.data(), out.indices.data(), out.indices.size(),
                                                     mesh.positions.data(), mesh.positions.size(), sizeof(glm::vec3)));
    return out;
}

}  // namespace art
