#include "art/modelling/scalar.h"

namespace art {

float ValueNoise(glm::vec3 p) {
    const glm::vec3 cell = glm::floor(p);
    glm::vec3 t = p - cell;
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

}  // namespace art
