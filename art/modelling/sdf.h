// Signed distances: negative inside a shape, positive outside. Recipes sculpt by combining these, then mesh
// the result with Sculpt. Ellipsoids and smooth unions are only near-distances, which is all that meshing needs.
#pragma once

#include <algorithm>
#include <functional>

#include <glm/glm.hpp>

namespace art {

using Field = std::function<float(glm::vec3)>;

float Sphere(glm::vec3 p, glm::vec3 centre, float radius);
float Ellipsoid(glm::vec3 p, glm::vec3 centre, glm::vec3 radii);
// A capsule from `a` to `b` whose radius goes from `radiusA` to `radiusB`.
float Capsule(glm::vec3 p, glm::vec3 a, glm::vec3 b, float radiusA, float radiusB);
float RoundBox(glm::vec3 p, glm::vec3 centre, glm::vec3 halfSize, float rounding);

// Union and intersection that blend over about `k`, so that joined parts look grown rather than glued.
inline float SmoothUnion(float a, float b, float k) {
    const float h = std::max(k - std::abs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}
inline float SmoothIntersection(float a, float b, float k) { return -SmoothUnion(-a, -b, k); }
inline float SmoothSubtraction(float from, float cut, float k) { return SmoothIntersection(from, -cut, k); }

// The unit direction in which the field grows fastest, from four samples (a tetrahedron around `p`).
glm::vec3 Gradient(const Field& field, glm::vec3 p, float step = 0.01f);

// Where the vertical line through (x, y) first meets the surface, coming down from `zStart`.
glm::vec3 DropOnto(const Field& field, float x, float y, float zStart = 3);

// Mirrors x onto its positive side with a rounded crease, so that shapes placed at +x appear on both sides.
inline glm::vec3 MirrorX(glm::vec3 p, float crease = 1e-4f) { return {std::sqrt(p.x * p.x + crease), p.y, p.z}; }

}  // namespace art
