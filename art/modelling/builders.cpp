/*
 * Builds meshes from formulas by laying vertices out row by row as a lattice, which AddQuads then
 * joins into triangles. Tubes and lofts start with guessed normals that LatticeNormals replaces by
 * the slope of the finished shape. Rows may shrink to a point at a tip or pole; the triangles that
 * collapse there are dropped at the end, and the rest are turned to face along their normals. Ball
 * reuses Lathe, and the two boxes share one face builder and differ only in their stops.
 */
#include "art/modelling/builders.h"

#include <algorithm>
#include <cmath>

#include "art/modelling/scalar.h"

namespace art {
namespace {

// Two triangles a quad over a (columns + 1) by (rows + 1) lattice of vertices.
void AddQuads(Mesh& mesh, int columns, int rows) {
    // The vertices must already lie row by row from index 0, columns + 1 to a row.
    for (int j = 0; j < rows; ++j)
        for (int k = 0; k < columns; ++k) {
            // b sits one row above a. With 2 columns, j = 1 and k = 0 give a = 3 and b = 6, so the
            // triangles are 3, 4, 7 and 3, 7, 6.
            const auto a = uint32_t(j * (columns + 1) + k), b = a + uint32_t(columns + 1);
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
}

// Normals from the lattice's neighbours; columns wrap around, rows stop at the ends. Keeps each normal on the
// side of the one that the builder guessed, and the guess where the lattice degenerates (at a tube's tip).
void LatticeNormals(Mesh& mesh, int columns, int rows) {
    auto at = [&](int k, int j) {
        // The last column repeats column 0, so it is skipped when wrapping. With 10 columns, k =
        // -1 reads column 9 and k = 11 reads column 1; both copies of the seam thus see the same
        // neighbours and get the same normal.
        return mesh.vertices[size_t(std::clamp(j, 0, rows) * (columns + 1) + (k + columns) % columns)].position;
    };
    for (int j = 0; j <= rows; ++j)
        for (int k = 0; k <= columns; ++k) {
            // Only positions are read here, so normals can be overwritten while the loop runs.
            const glm::vec3 n = glm::cross(at(k + 1, j) - at(k - 1, j), at(k, j + 1) - at(k, j - 1));
            Vertex& vertex = mesh.vertices[size_t(j * (columns + 1) + k)];
            if (glm::length(n) < 1e-12f) continue;
            const glm::vec3 unit = glm::normalize(n);
            vertex.normal = glm::dot(unit, vertex.normal) < 0 ? -unit : unit;
        }
}

}  // namespace

Mesh Grid(int columns, int rows, const std::function<glm::vec3(float, float)>& at, const Material& material) {
    Mesh mesh;
    const float e = 0.002f;
    for (int j = 0; j <= rows; ++j)
        for (int k = 0; k <= columns; ++k) {
            const float u = float(k) / float(columns), v = float(j) / float(rows);
            // Normals are sampled a little inside the ends, where a row that shrinks to a point
            // still has width, and w - e and w + e stay within 0.002 to 0.998. u is not held back,
            // so `at` must also answer for u from -0.002 to 1.002.
            const float w = std::clamp(v, 0.004f, 0.996f);
            const glm::vec3 n = glm::cross(at(u + e, w) - at(u - e, w), at(u, w + e) - at(u, w - e));
            mesh.vertices.push_back({at(u, v), glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 0, 1), material});
        }
    AddQuads(mesh, columns, rows);
    return mesh.DropDegenerateTriangles().FaceAlongNormals();
}

Mesh Tube(const Path& path, const Material& material, const TubeOptions& options) {
    Mesh mesh;
    const int count = int(path.size()), sides = options.sides;
    int rows = 0;
    glm::vec3 up(0, 0, 1);
    float along = 0;
    for (int k = 0; k < count; ++k) {
        const glm::vec3 centre(path[k]);
        // The direction runs from the previous point to the next, or along the single segment at
        // an end. Those two points must differ, or there is nothing to normalise.
        const glm::vec3 tangent =
            glm::normalize(glm::vec3(path[size_t(std::min(k + 1, count - 1))] - path[size_t(std::max(k - 1, 0))]));
        if (k > 0) along += glm::distance(centre, glm::vec3(path[size_t(k - 1)]));
        // Carry the frame along the path so that it does not twist; a flattened tube keeps z as its up.
        if (std::abs(glm::dot(up, tangent)) > 0.99f) up = {0, 1, 0};
        // Where the path runs close to z, z cannot serve as up, and the carried frame stays.
        if (options.flatten != 1 && std::abs(tangent.z) < 0.8f) up = {0, 0, 1};
        // Takes out the part along the tangent. The 0.99 test above keeps up from being nearly
        // parallel to it, which would leave almost nothing to normalise.
        up = glm::normalize(up - tangent * glm::dot(up, tangent));
        const glm::vec3 side = glm::cross(tangent, up);
        auto ring = [&](float lean) {  // lean: 0 for the tube's side, ±π/2 for the tips of its rounded ends
            ++rows;
            for (int j = 0; j <= sides; ++j) {
                const float angle = 2 * kPi * float(j % sides) / float(sides);  // the seam's ends meet exactly
                // The rings of a rounded end use the same `along` as the end point itself. The
                // angle starts at up and reaches side at a quarter turn.
                const float radius = path[size_t(k)].w * (options.radiusScale ? options.radiusScale(along, angle) : 1);
                // Leaning narrows the ring and moves it past the end along a circle: at 0.5 it is
                // 0.88 of the radius wide and 0.48 of it further out, and at π/2 it is a single
                // point.
                const glm::vec3 out =
                    (up * std::cos(angle) * options.flatten + side * std::sin(angle)) * std::cos(lean) +
                    tangent * std::sin(lean);
                mesh.vertices.push_back({centre + out * radius, glm::normalize(out), material});
            }
        };
        // Rows must follow each other along the path, since consecutive ones are joined. The
        // start's cap therefore goes from its tip inwards before the first full ring, and the
        // end's cap follows the last.
        if (k == 0)
            for (float lean : {-kPi / 2, -1.0f, -0.5f}) ring(lean);
        ring(0);
        if (k == count - 1)
            for (float lean : {0.5f, 1.0f, kPi / 2}) ring(lean);
    }
    // A path of 5 points gives 5 + 6 rings, so 10 bands of quads.
    AddQuads(mesh, sides, rows - 1);
    // The rings' own normals ignore how radiusScale varies and are not exact for a flattened
    // section, so the slopes are taken from the positions.
    LatticeNormals(mesh, sides, rows - 1);
    return mesh.DropDegenerateTriangles().FaceAlongNormals();
}

Mesh Lathe(const std::vector<glm::vec2>& profile, const Material& material, int sides) {
    Mesh mesh;
    const int count = int(profile.size());
    for (int k = 0; k < count; ++k) {
        // The normal is this slope turned by a quarter: a wall going up, (0, 1), faces outwards as
        // (1, 0), and a base going out from the axis, (1, 0), faces down as (0, -1). A profile
        // given from top to bottom would face inwards.
        const glm::vec2 slope =
            glm::normalize(profile[size_t(std::min(k + 1, count - 1))] - profile[size_t(std::max(k - 1, 0))]);
        for (int j = 0; j <= sides; ++j) {
            const float angle = 2 * kPi * float(j % sides) / float(sides), c = std::cos(angle), s = std::sin(angle);
            mesh.vertices.push_back({{profile[size_t(k)].x * c, profile[size_t(k)].y, profile[size_t(k)].x * s},
                                     {slope.y * c, -slope.x, slope.y * s},
                                     material});
        }
    }
    AddQuads(mesh, sides, count - 1);
    return mesh.DropDegenerateTriangles().FaceAlongNormals();
}

Mesh Loft(const Path& sections, const Material& material, float exponent, int steps) {
    Path rows = Smoothed(sections, steps);
    // Copies rather than references, because the insert below may move the rows' storage.
    const glm::vec4 first = rows.front(), last = rows.back();
    // Keeps the closing rows outside whichever way the sections run: from y = 1 down to 0 they
    // land at 1.01 and -0.01.
    const float direction = last.y > first.y ? 1.0f : -1.0f;
    // Rows of zero size just past each end close the solid.
    rows.insert(rows.begin(), glm::vec4(first.x, first.y - 0.01f * direction, 0, 0));
    rows.push_back({last.x, last.y + 0.01f * direction, 0, 0});
    Mesh mesh;
    const int sides = 20;
    // The power works on the size alone and the sign is put back, as a fractional power of a
    // negative number is not a real one. An exponent of 1 leaves an ellipse; 0.5 moves the 45
    // degree point from 0.71 to 0.84 of each half size, towards the corner.
    auto shaped = [exponent](float x) { return std::copysign(std::pow(std::abs(x), exponent), x); };
    for (const glm::vec4& row : rows)
        for (int j = 0; j <= sides; ++j) {
            const float angle = 2 * kPi * float(j) / float(sides), c = std::cos(angle), s = std::sin(angle);
            mesh.vertices.push_back({{row.x + row.z * shaped(c), row.y, row.w * shaped(s)}, {c, 0, s}, material});
        }
    AddQuads(mesh, sides, int(rows.size()) - 1);
    LatticeNormals(mesh, sides, int(rows.size()) - 1);
    return mesh.DropDegenerateTriangles().FaceAlongNormals();
}

Mesh Ball(glm::vec3 centre, glm::vec3 radii, const Material& material, int segments) {
    std::vector<glm::vec2> profile;
    const int rings = segments / 2 + 2;
    for (int k = 0; k <= rings; ++k) {
        const float angle = kPi * float(k) / float(rings);
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    Mesh mesh = Lathe(profile, material, segments);
    // On the unit sphere each position is its own normal, so this has to happen before the radii
    // stretch it.
    for (auto& vertex : mesh.vertices) vertex.normal = vertex.position;
    return mesh.Transform(Translation(centre) * Scaling(radii));
}

namespace {

// The faces of a box over the given stops along each axis, each vertex pushed out from the box's core by
// `rounding` along its own direction, so that the stops within `rounding` of an edge round it.
Mesh BoxOverStops(glm::vec3 centre, glm::vec3 inner, float rounding, const std::vector<float> (&stops)[3],
                  const Material& material) {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            // Each face is a mesh of its own because AddQuads counts from vertex 0.
            Mesh face;
            for (float y : stops[w])
                for (float x : stops[u]) {
                    glm::vec3 p;
                    p[axis] = side * (inner[axis] + rounding);
                    p[u] = x;
                    p[w] = y;
                    // On the flat part only `axis` differs from the core, so the normal is the
                    // face's own. At an edge two axes differ by `rounding` and it tilts by 45
                    // degrees; the neighbouring face computes the same vertex, so no gap opens.
                    // `rounding` must be above zero, or p equals its core and has no direction.
                    const glm::vec3 core = glm::clamp(p, -inner, inner), n = glm::normalize(p - core);
                    face.vertices.push_back({centre + core + n * rounding, n, material});
                }
            AddQuads(face, int(stops[u].size()) - 1, int(stops[w].size()) - 1);
            mesh.Append(face);
        }
    return mesh.DropDegenerateTriangles().FaceAlongNormals();
}

}  // namespace

Mesh RoundedBox(glm::vec3 centre, glm::vec3 halfSize, float rounding, const Material& material, float spacing) {
    // A rounding as large as the half size still leaves a thin core, so the bounds of the clamp
    // never cross.
    const glm::vec3 inner = glm::max(halfSize - rounding, glm::vec3(1e-4f));
    // The stops along each axis: the two corners' rounding, then the flat part at `spacing`.
    std::vector<float> stops[3];
    for (int axis = 0; axis < 3; ++axis) {
        // An offset of 0.41 against a full rounding on the face's axis tilts the normal by about
        // 22 degrees, halfway to the edge's 45.
        stops[axis] = {-inner[axis] - rounding, -inner[axis] - rounding * 0.41f};
        // An inner half size of 10 at spacing 9 gives 20 / 9, rounded up to 3 spans, with stops at
        // -10, -3.33, 3.33 and 10.
        const int flat = std::max(1, int(std::ceil(inner[axis] * 2 / spacing)));
        for (int k = 0; k <= flat; ++k) stops[axis].push_back(inner[axis] * (2.0f * float(k) / float(flat) - 1));
        stops[axis].insert(stops[axis].end(), {inner[axis] + rounding * 0.41f, inner[axis] + rounding});
    }
    return BoxOverStops(centre, inner, rounding, stops, material);
}

Mesh Block(glm::vec3 centre, glm::vec3 halfSize, float bevel, const Material& material) {
    // Even a bevel of zero keeps a sliver of rounding, which BoxOverStops needs to find its
    // normals.
    const float rounding = std::max(bevel, 1e-3f);
    const glm::vec3 inner = glm::max(halfSize - rounding, glm::vec3(1e-4f));
    std::vector<float> stops[3];
    for (int axis = 0; axis < 3; ++axis)
        stops[axis] = {-inner[axis] - rounding, -inner[axis], inner[axis], inner[axis] + rounding};
    return BoxOverStops(centre, inner, rounding, stops, material);
}

Mesh Decal(const Field& surface, glm::vec2 centre, glm::vec2 radii, float lift, const Material& material,
           float zStart) {
    Mesh mesh;
    const int rings = 2, sides = 16;
    for (int j = 0; j <= rings; ++j)
        for (int k = 0; k <= sides; ++k) {
            const float angle = 2 * kPi * float(k) / float(sides), share = float(j) / float(rings);
            // Every vertex is dropped separately, so the disc follows the surface's curve. The row
            // of share 0 is the centre repeated, and its collapsed triangles go at the end.
            const glm::vec3 p = DropOnto(surface, centre.x + radii.x * share * std::cos(angle),
                                         centre.y + radii.y * share * std::sin(angle), zStart);
            mesh.vertices.push_back({p + glm::vec3(0, 0, lift), Gradient(surface, p), material});
        }
    AddQuads(mesh, sides, rings);
    return mesh.DropDegenerateTriangles().FaceAlongNormals();
}

Path OntoSurface(const Field& surface, Path path, float lift, float zStart) {
    // Only z changes; the point's x, y and radius in w stay.
    for (glm::vec4& point : path) point.z = DropOnto(surface, point.x, point.y, zStart).z + lift;
    return path;
}

}  // namespace art
