/*
 * Turns a list of sections into a strip mesh and can later move its lips apart. Each section
 * becomes three vertices in the order centre, lip A, lip B, and `SetLips` and the code that reads
 * wound meshes rely on that order. The u coordinate tells centre from lips, and v runs along the
 * cut.
 */
#include "body/wound_strip.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"

namespace wound_strip {

using engine::vec2;
using engine::vec3;

// The shortest list decides, so a section with only some of its parts filled in is left out.
int Sections::count() const { return int(std::min({centres.size(), normals.size(), lipA.size(), lipB.size()})); }

// Halfway between the two ends, not the average of all centres; zero for an empty cut.
vec3 Middle(const std::vector<vec3>& centres) {
    return centres.empty() ? vec3(0) : (centres.front() + centres.back()) / 2.0f;
}

// Vertices are stored relative to `origin`, so the object has to stand there for the strip to lie
// on its sections.
void Write(engine::Mesh& mesh, const Sections& s, vec3 origin, vec2 lipU, bool reversed, bool lens) {
    int n = s.count();
    std::vector<vec3> vertices, normals;
    std::vector<vec2> uv;
    std::vector<engine::vec4> colors;
    for (int k = 0; k < n; k++) {
        // Five sections get 1, 0.75, 0.5, 0.25 and 0. A single one gets 1, which avoids dividing
        // by zero.
        float v = n > 1 ? 1 - float(k) / float(n - 1) : 1;
        if (lens) colors.insert(colors.end(), 3, engine::vec4(1, 1, 1, std::sqrt(std::sin(engine::kPi * v))));
        vertices.insert(vertices.end(), {s.centres[k] - origin, s.lipA[k] - origin, s.lipB[k] - origin});
        normals.insert(normals.end(), 3, s.normals[k]);
        uv.insert(uv.end(), {vec2(0.5f, v), vec2(lipU.x, v), vec2(lipU.y, v)});
    }
    std::vector<uint32_t> triangles;
    // The test of `n` also guards the cast: with no sections, `n - 1` is negative and would become
    // a huge unsigned bound.
    for (uint32_t c = 0; n > 1 && c < uint32_t(3 * (n - 1)); c += 3) {
        // Each gap between sections gets four triangles, two on either side of the centre line.
        // `reversed` swaps their winding, so the strip faces the other way.
        if (reversed)
            triangles.insert(triangles.end(), {c, c + 3, c + 4, c, c + 4, c + 1, c, c + 2, c + 5, c, c + 5, c + 3});
        else
            triangles.insert(triangles.end(), {c, c + 4, c + 3, c, c + 1, c + 4, c, c + 5, c + 2, c, c + 3, c + 5});
    }
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUv(std::move(uv));
    if (lens) mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
}

void SetLips(engine::Mesh& mesh, vec2 lipU) {
    std::vector<vec2> uv = mesh.uv();
    // Only the u of the lips changes; centres, every v and an incomplete last section stay as they
    // are.
    for (size_t k = 0; k + 2 < uv.size(); k += 3) {
        uv[k + 1].x = lipU.x;
        uv[k + 2].x = lipU.y;
    }
    mesh.SetUv(std::move(uv));
}

}  // namespace wound_strip
