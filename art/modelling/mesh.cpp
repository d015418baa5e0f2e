/*
 * Edits meshes in place and builds the matrices for doing so. The member functions return the mesh
 * itself, so recipes can chain them, and the order counts: each step sees the positions, normals
 * and indices that the previous one left. Indices are read in threes, one triangle each, and must
 * point into the vertex list.
 */
#include "art/modelling/mesh.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace art {

Mesh& Mesh::Append(const Mesh& other) {
    // Taken before the insertion, so that index 2 of `other` becomes 10 when eight vertices are
    // already here. `other` must be a different mesh, as its indices are walked while this list
    // grows.
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

Mesh& Mesh::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
    // factors 2, 1, 1 turn (1, 1, 0) into (0.5, 1, 0) before normalising. The matrix must be
    // invertible, so no factor may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& vertex : vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    // A mirror turns the triangles inside out.
    if (glm::determinant(glm::mat3(matrix)) < 0)
        for (size_t k = 0; k + 2 < indices.size(); k += 3) std::swap(indices[k], indices[k + 1]);
    return *this;
}

Mesh& Mesh::Repaint(const Paint& paint) {
    // Paint sees the current position, so painting before or after a Transform gives different
    // patterns. Baked light and uv stay.
    for (auto& vertex : vertices) vertex.material = paint(vertex.position, vertex.normal);
    return *this;
}

Mesh& Mesh::FaceAlongNormals() {
    for (size_t k = 0; k + 2 < indices.size(); k += 3) {
        const Vertex &a = vertices[indices[k]], &b = vertices[indices[k + 1]], &c = vertices[indices[k + 2]];
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // Swapping two corners reverses the facing; a triangle exactly at right angles to its
        // normals is left alone.
        if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(indices[k], indices[k + 1]);
    }
    return *this;
}

Mesh& Mesh::WeldIdentical() {
    static_assert(sizeof(Vertex) % sizeof(float) == 0, "a vertex is all floats");
    std::unordered_map<std::string, uint32_t> first;
    std::vector<Vertex> kept;
    std::vector<uint32_t> renumbered(vertices.size());
    for (size_t k = 0; k < vertices.size(); ++k) {
        // The bytes of all fields form the key, so only exact equality merges; a different normal
        // or colour keeps vertices apart. The first of each group survives, and the vertices keep
        // their order of first appearance.
        float fields[sizeof(Vertex) / sizeof(float)];
        std::memcpy(fields, &vertices[k], sizeof(Vertex));
        for (float& f : fields) f += 0.0f;  // -0 and 0 are alike
        std::string bytes(sizeof(Vertex), '\0');
        std::memcpy(bytes.data(), fields, sizeof(Vertex));
        const auto [at, added] = first.emplace(std::move(bytes), uint32_t(kept.size()));
        if (added) kept.push_back(vertices[k]);
        renumbered[k] = at->second;
    }
    for (uint32_t& index : indices) index = renumbered[index];
    vertices = std::move(kept);
    return *this;
}

Mesh& Mesh::DropDegenerateTriangles() {
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    for (size_t k = 0; k + 2 < indices.size(); k += 3) {
        const glm::vec3 a = vertices[indices[k]].position, b = vertices[indices[k + 1]].position,
                        c = vertices[indices[k + 2]].position;
        // Relative to the longest edge, so that the poles of a small ball, a rounding error apart, go too.
        const float longest = std::max(glm::distance(a, b), std::max(glm::distance(b, c), glm::distance(c, a)));
        // The cross product's length is twice the area. When all corners coincide both sides are 0
        // and the strict comparison drops the triangle. Vertices that lose their last triangle
        // stay in the list.
        if (glm::length(glm::cross(b - a, c - a)) > 1e-5f * longest * longest)
            kept.insert(kept.end(), &indices[k], &indices[k] + 3);
    }
    indices = std::move(kept);
    return *this;
}

Mesh Named(std::string name, Mesh mesh) {
    mesh.name = std::move(name);
    return mesh;
}

glm::mat4 Translation(glm::vec3 offset) { return glm::translate(glm::mat4(1), offset); }
glm::mat4 Scaling(glm::vec3 factors) { return glm::scale(glm::mat4(1), factors); }
glm::mat4 RotationX(float degrees) { return glm::rotate(glm::mat4(1), glm::radians(degrees), {1, 0, 0}); }
glm::mat4 RotationY(float degrees) { return glm::rotate(glm::mat4(1), glm::radians(degrees), {0, 1, 0}); }
glm::mat4 RotationZ(float degrees) { return glm::rotate(glm::mat4(1), glm::radians(degrees), {0, 0, 1}); }
// The fourth coordinate of 1 lets the translation take effect.
glm::vec3 TransformPoint(const glm::mat4& matrix, glm::vec3 point) { return glm::vec3(matrix * glm::vec4(point, 1)); }

}  // namespace art
