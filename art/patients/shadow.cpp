#include "art/patients/shadow.h"

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"

namespace art {

Mesh ShadowBlob(const BodyShape& shape) {
    const glm::vec2 low(-3.4f, -9.7f), high(3.4f, 8.3f);
    Mesh blob = Grid(
        12, 36,
        [&](float u, float v) {
            return glm::vec3(glm::mix(low.x, high.x, u), glm::mix(low.y, high.y, v), kTableTop + 0.012f);
        },
        Material{Hex(0x0c1820), 0, 0});
    for (Vertex& v : blob.vertices) {
        // The body's section a little above the table, grown and softened.
        const float outside = shape.Skin({v.position.x, v.position.y, kTableTop + 0.35f});
        v.material.opacity = 0.55f * SmoothStep(0.8f, -0.15f, outside);
        v.normal = {0, 0, 1};
    }
    // Wholly clear triangles cost drawing time and show nothing.
    std::vector<uint32_t> kept;
    for (size_t k = 0; k + 2 < blob.indices.size(); k += 3) {
        float most = 0;
        for (int j = 0; j < 3; ++j) most = std::max(most, blob.vertices[blob.indices[k + size_t(j)]].material.opacity);
        if (most > 0.004f) kept.insert(kept.end(), &blob.indices[k], &blob.indices[k] + 3);
    }
    blob.indices = std::move(kept);
    return Named("Shadow", std::move(blob));
}

}  // namespace art
