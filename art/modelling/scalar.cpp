/*
 * Two noises built on the lattice hash: one blends the hashes at the eight corners of a cell, the
 * other looks for the closest of 27 jittered points, one for each cell around `p`. Neither keeps
 * state, so the same point gives the same value.
 */
#include "art/modelling/scalar.h"

namespace art {

float ValueNoise(glm::vec3 p) {
    const glm::vec3 cell = glm::floor(p);
    glm::vec3 t = p - cell;
    // Flattens the weights towards the cell's borders, so that no crease shows where cells meet:
    // 0.25 becomes 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    const int x = int(cell.x), y = int(cell.y), z = int(cell.z);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const int dx = corner & 1, dy = (corner >> 1) & 1, dz = corner >> 2;
        const float weight = (dx ? t.x : 1 - t.x) * (dy ? t.y : 1 - t.y) * (dz ? t.z : 1 - t.z);
        sum += LatticeHash(x + dx, y + dy, z + dz) * weight;
    }
    return sum * 2 - 1;
}

glm::vec2 CellDistances(glm::vec3 p) {
    const glm::ivec3 base(glm::floor(p));
    // Squared distances. The point in `p`'s own cell is at most 0.85 away along each axis, so 9
    // gets replaced.
    float nearest = 9, second = 9;
    for (int k = 0; k < 27; ++k) {
        const glm::ivec3 c = base + glm::ivec3(k % 3 - 1, k / 3 % 3 - 1, k / 9 - 1);
        const glm::vec3 jitter(LatticeHash(c.x, c.y, c.z), LatticeHash(c.y + 7, c.z, c.x),
                               LatticeHash(c.z, c.x + 13, c.y));
        const glm::vec3 d = glm::vec3(c) + 0.15f + 0.7f * jitter - p;
        const float squared = glm::dot(d, d);
        if (squared < nearest) {
            second = nearest;
            nearest = squared;
        } else if (squared < second) {
            second = squared;
        }
    }
    return {std::sqrt(nearest), std::sqrt(second)};
}

}  // namespace art
