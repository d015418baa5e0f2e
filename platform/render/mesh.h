// Triangles with their vertex attributes, made by the art bake or by the game at run time (cuts, strips).
//
// Vertices carry a position and normal, and optionally uv, a colour, a surface (gloss, highlight, metal, flesh
// tint) and a bake (glow, openness to the sky, openness to the key light). An attribute left empty takes the
// defaults of docs/art.md for every vertex. A triangle faces along cross(v1 - v0, v2 - v0).
//
// Setting any attribute marks the mesh changed; the GPU copy follows at the next draw. Setting vertices does not
// measure the mesh again: call `RecalculateBounds` (and `RecalculateNormals` where normals are not given).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/scene/math.h"

namespace engine {

class Mesh {
public:
    static constexpr vec4 kDefaultSurface{0.3f, 0.15f, 0, 0};
    static constexpr vec4 kDefaultBaked{0, 1, 1, 0};

    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh& other);  // a copy of the data, with a GPU copy of its own
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<vec3>& vertices() const { return vertices_; }
    const std::vector<vec3>& normals() const { return normals_; }
    const std::vector<vec2>& uv() const { return uv_; }
    const std::vector<vec4>& colors() const { return colors_; }
    const std::vector<vec4>& surface() const { return surface_; }
    const std::vector<vec4>& baked() const { return baked_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return int(vertices_.size()); }
    int triangleCount() const { return int(triangles_.size() / 3); }

    void SetVertices(std::vector<vec3> v);
    void SetNormals(std::vector<vec3> v);
    void SetUv(std::vector<vec2> v);
    void SetColors(std::vector<vec4> v);
    void SetSurface(std::vector<vec4> v);
    void SetBaked(std::vector<vec4> v);
    // Three indices a triangle; a checked error for an index past the vertices.
    void SetTriangles(std::vector<uint32_t> t);
    void Clear();
    // Everything a mesh drawn without lighting holds (a line's ribbon, particles' quads), in place of what it held.
    void Replace(std::vector<vec3> vertices, std::vector<vec2> uv, std::vector<vec4> colors,
                 std::vector<uint32_t> triangles);

    // Smooth normals: each vertex gets the area-weighted sum of its triangles' facing.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }

    // Draws the triangles with the bound program, uploading first when the mesh changed.
    void Draw();

private:
    void Upload();
    void FreeGpu();

    std::vector<vec3> vertices_, normals_;
    std::vector<vec2> uv_;
    std::vector<vec4> colors_, surface_, baked_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
