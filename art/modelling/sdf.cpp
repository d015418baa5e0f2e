/*
 * Distances to simple shapes, and two helpers that probe a field only by calling it, so that they
 * work on blends of shapes as well.
 */
#include "art/modelling/sdf.h"

#include <cmath>

#include "art/modelling/scalar.h"

namespace art {

float Sphere(glm::vec3 p, glm::vec3 centre, float radius) { return glm::length(p - centre) - radius; }

float Ellipsoid(glm::vec3 p, glm::vec3 centre, glm::vec3 radii) {
    p -= centre;
    const float k0 = glm::length(p / radii), k1 = glm::length(p / (radii * radii));
    // At the centre both lengths vanish, so minus the smallest radius, the depth there, replaces
    // the quotient.
    return k1 < 1e-6f ? -std::min(radii.x, std::min(radii.y, radii.z)) : k0 * (k0 - 1) / k1;
}

float Capsule(glm::vec3 p, glm::vec3 a, glm::vec3 b, float radiusA, float radiusB) {
    const glm::vec3 axis = b - a;
    p -= a;
    const float t = Saturate(glm::dot(p, axis) / glm::dot(axis, axis));
    return glm::length(p - axis * t) - (radiusA + (radiusB - radiusA) * t);
}

float RoundBox(glm::vec3 p, glm::vec3 centre, glm::vec3 halfSize, float rounding) {
    const glm::vec3 q = glm::abs(p - centre) - halfSize + rounding;
    // Outside, the first term measures the distance; inside, where it is zero, the largest
    // component of `q` gives the depth.
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - rounding;
}

glm::vec3 Gradient(const Field& field, glm::vec3 p, float step) {
    const glm::vec3 a(1, -1, -1), b(-1, -1, 1), c(-1, 1, -1), d(1, 1, 1);
    // The four directions sum to zero, so the field's constant part cancels and only its slope
    // remains.
    const glm::vec3 g =
        a * field(p + a * step) + b * field(p + b * step) + c * field(p + c * step) + d * field(p + d * step);
    const float length = glm::length(g);
    return length > 0 ? g / length : glm::vec3(0, 0, 1);
}

glm::vec3 DropOnto(const Field& field, float x, float y, float zStart) {
    float z = zStart;
    // Damped steps: the near-distances of ellipsoids and blends may overshoot a little.
    for (int step = 0; step < 200; ++step) {
        const float distance = field({x, y, z});
        // A line that misses the shape ends below -20, and that point is returned too.
        if (std::abs(distance) < 3e-4f || z < -20) break;
        z -= distance * 0.7f;
    }
    return {x, y, z};
}

}  // namespace art
