/*
 * Both versions let meshoptimizer choose the triangles and then pack the vertices still in use,
 * renumbering the indices to match. An empty mesh returns early, before the address of its first
 * vertex is taken.
 */
#include "art/modelling/simplify.h"

#include <algorithm>

#include <meshoptimizer.h>

namespace art {

RawMesh Simplified(const RawMesh& mesh, size_t triangles, float error, bool lockBorder) {
    RawMesh out;
    if (mesh.indices.empty()) return out;
    out.indices.resize(mesh.indices.size());
    // The simplifier needs room for as many indices as it reads; the buffer is then cut to the
    // count it returns.
    out.indices.resize(meshopt_simplify(out.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                        &mesh.positions[0].x, mesh.positions.size(), sizeof(glm::vec3), triangles * 3,
                                        error, lockBorder ? meshopt_SimplifyLockBorder : 0));
    out.positions.resize(mesh.positions.size());
    out.positions.resize(meshopt_optimizeVertexFetch(out.positions.data(), out.indices.data(), out.indices.size(),
                                                     mesh.positions.data(), mesh.positions.size(), sizeof(glm::vec3)));
    return out;
}

Mesh Simplified(const Mesh& mesh, size_t triangles, float error) {
    Mesh out;
    out.name = mesh.name;
    if (mesh.indices.empty()) return out;
    std::vector<uint32_t> indices(mesh.indices.size());
    indices.resize(meshopt_simplify(indices.data(), mesh.indices.data(), mesh.indices.size(),
                                    &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex),
                                    std::min(triangles * 3, mesh.indices.size()), error));
    // UINT32_MAX marks a vertex without a new place yet. Places are given in order of first use,
    // so indices 7, 3, 7 become 0, 1, 0.
    std::vector<uint32_t> remap(mesh.vertices.size(), UINT32_MAX);
    for (uint32_t& index : indices) {
        if (remap[index] == UINT32_MAX) {
            remap[index] = uint32_t(out.vertices.size());
            out.vertices.push_back(mesh.vertices[index]);
        }
        index = remap[index];
    }
    out.indices = std::move(indices);
    return out;
}

}  // namespace art
