// The triangle mesh that recipes build, combine and bake. A triangle faces along cross(b - a, c - a); the glb
// writer turns meshes into the right-handed files of docs/art.md.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "art/modelling/material.h"

namespace art {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 0, 1};
    Material material;
    float sky = 1;    // openness to the sky, from the light bake
    float key = 1;    // openness to the key light, from the light bake
    glm::vec2 uv{0};  // written as TEXCOORD_0 when a mesh has any, for screens and strips that a shader draws on
};

// Colours a vertex from its position and normal.
using Paint = std::function<Material(glm::vec3 position, glm::vec3 normal)>;

inline Paint Flat(Material material) {
    return [material](glm::vec3, glm::vec3) { return material; };
}

struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    Mesh& Append(const Mesh& other);
    Mesh& Transform(const glm::mat4& matrix);
    Mesh& Repaint(const Paint& paint);
    // Turns every triangle to face the way its vertex normals point; builders make their triangles in any order.
    Mesh& FaceAlongNormals();
    // Makes vertices that are alike in every respect one, as at the seams of lathes and the edges of boxes.
    Mesh& WeldIdentical();
    // Drops triangles without area, such as those that builders make at the poles and tips of their lattices.
    Mesh& DropDegenerateTriangles();
};

Mesh Named(std::string name, Mesh mesh);

// Transforms in degrees, for readable recipes.
glm::mat4 Translation(glm::vec3 offset);
glm::mat4 Scaling(glm::vec3 factors);
glm::mat4 RotationX(float degrees);
glm::mat4 RotationY(float degrees);
glm::mat4 RotationZ(float degrees);
glm::vec3 TransformPoint(const glm::mat4& matrix, glm::vec3 point);

}  // namespace art
