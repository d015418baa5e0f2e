/*
 * Builds sphere and quad meshes wound so that the cross product of a triangle's edges points to
 * its visible side, and turns a read-back pixel into one number that tests can compare.
 */
#include "render_fixture.h"

namespace engine {

std::shared_ptr<Mesh> MakeSphere(float radius, int rings, int segments) {
    std::vector<vec3> vertices;
    for (int r = 0; r <= rings; r++) {
        float polar = kPi * float(r) / float(rings);
        // The last column repeats the first one's positions, so the indices below need no
        // wrap-around: 16 rings of 24 segments give 17 * 25 = 425 vertices.
        for (int s = 0; s <= segments; s++) {
            float around = 2 * kPi * float(s) / float(segments);
            vertices.push_back(
                radius * vec3(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)));
        }
    }
    std::vector<uint32_t> triangles;
    auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        vec3 facing = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::length(facing) < 1e-9f) return;  // the poles' slivers
        // The corners' sum points away from the centre at the origin, so a negative dot product
        // means the triangle faces inwards.
        if (glm::dot(facing, vertices[a] + vertices[b] + vertices[c]) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    auto row = uint32_t(segments + 1);
    for (uint32_t r = 0; r < uint32_t(rings); r++) {
        for (uint32_t s = 0; s < uint32_t(segments); s++) {
            uint32_t a = r * row + s;
            add(a, a + row, a + 1);
            add(a + 1, a + row, a + row + 1);
        }
    }
    auto mesh = std::make_shared<Mesh>("sphere");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> MakeQuad(float size, vec2 uvFrom, vec2 uvTo) {
    float h = size / 2;
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetUv({uvFrom, {uvFrom.x, uvTo.y}, uvTo, {uvTo.x, uvFrom.y}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});  // clockwise as seen from -z
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

float Brightness(uint32_t rgba) {
    // Alpha, the lowest byte, is left out: 0x10203000 gives 16 + 32 + 48 = 96, and white gives
    // 765.
    return float((rgba >> 24) & 255) + float((rgba >> 16) & 255) + float((rgba >> 8) & 255);
}

}  // namespace engine
