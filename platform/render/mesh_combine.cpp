/*
 * Flattens a list of placed meshes into one set of arrays and hands them to a new Mesh.
 * CombineMeshes first asks Any which optional attributes occur in at least one part, then walks
 * the parts once, and Append keeps each attribute that occurs as long as the vertex array.
 */
#include "platform/render/mesh_combine.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

// Appends a part's attribute, or the default for each of its vertices when it has none.
template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from, size_t count, T fallback) {
    // An attribute whose length differs from the vertex count is treated as absent, which keeps
    // the combined array in step with the vertices.
    if (from.size() == count) {
        to.insert(to.end(), from.begin(), from.end());
    } else {
        to.insert(to.end(), count, fallback);
    }
}

template <class T>
bool Any(const std::vector<MeshPart>& parts, const std::vector<T>& (Mesh::*attribute)() const) {
    for (const MeshPart& p : parts) {
        if (!(p.mesh->*attribute)().empty()) return true;
    }
    return false;
}

}  // namespace

Mesh CombineMeshes(const std::vector<MeshPart>& parts, std::string name) {
    std::vector<vec3> vertices, normals;
    std::vector<vec2> uv;
    std::vector<vec4> colors, surface, baked;
    std::vector<uint32_t> triangles;
    bool anyUv = Any(parts, &Mesh::uv), anyColor = Any(parts, &Mesh::colors);
    bool anySurface = Any(parts, &Mesh::surface), anyBaked = Any(parts, &Mesh::baked);
    for (const MeshPart& p : parts) {
        const Mesh& m = *p.mesh;
        // Taken before this part's vertices go in, since its indices count from its own zero:
        // after a part of 4 vertices, triangle 0, 1, 2 becomes 4, 5, 6.
        uint32_t base = uint32_t(vertices.size());
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scale.
        glm::mat3 turn = glm::inverseTranspose(glm::mat3(p.transform));
        for (vec3 v : m.vertices()) vertices.push_back(vec3(p.transform * vec4(v, 1)));
        for (vec3 n : m.normals()) normals.push_back(Normalized(turn * n));
        size_t count = m.vertices().size();
        if (anyUv) Append(uv, m.uv(), count, vec2(0));
        if (anyColor) Append(colors, m.colors(), count, vec4(1));
        if (anySurface) Append(surface, m.surface(), count, Mesh::kDefaultSurface);
        if (anyBaked) Append(baked, m.baked(), count, Mesh::kDefaultBaked);
        for (uint32_t t : m.triangles()) triangles.push_back(base + t);
    }
    Mesh combined(std::move(name));
    combined.SetVertices(std::move(vertices));
    combined.SetNormals(std::move(normals));
    if (anyUv) combined.SetUv(std::move(uv));
    if (anyColor) combined.SetColors(std::move(colors));
    if (anySurface) combined.SetSurface(std::move(surface));
    if (anyBaked) combined.SetBaked(std::move(baked));
    combined.SetTriangles(std::move(triangles));
    combined.RecalculateBounds();
    return combined;
}

}  // namespace engine
