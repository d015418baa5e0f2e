#include "art/patients/shadow.h"

#include <algorithm>

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"

namespace art {
namespace {

// How dark the table is at a point whose distance to the body's section, a little above the table, is `outside`.
float Darkness(float outside) { return 0.55f * SmoothStep(0.8f, -0.15f, outside); }

// Whether a point near the table lies under a limb, past its cut: the part of the body nearest to it is that limb.
bool UnderLimb(const BodyShape& shape, const LimbCut& cut, glm::vec3 p) {
    if (cut.plane.Side(p) <= 0 || cut.centre.x * p.x <= 0) return false;
    if (cut.name.starts_with("Leg")) return true;
    return shape.Arms(p) < std::min(shape.Trunk(p), shape.Legs(p));
}

Mesh Blob(const std::string& name, const std::function<float(glm::vec3)>& opacity) {
    const glm::vec2 low(-3.4f, -9.7f), high(3.4f, 8.3f);
    Mesh blob = Grid(
        10, 30,
        [&](float u, float v) {
            return glm::vec3(glm::mix(low.x, high.x, u), glm::mix(low.y, high.y, v), kTableTop + 0.012f);
        },
        Material{Hex(0x0c1820), 0, 0});
    for (Vertex& v : blob.vertices) {
        v.material.opacity = opacity({v.position.x, v.position.y, kTableTop + 0.35f});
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
    return Named(name, std::move(blob));
}

}  // namespace

std::vector<Mesh> ShadowBlobs(const BodyShape& shape, const std::vector<LimbCut>& cuts) {
    // Under a limb the body's own blob sees the body end at the cut plane; the limb's blob makes up the rest, so
    // that 1 - (1 - body)(1 - limb) is the whole body's darkness.
    const auto bodyDarkness = [&](glm::vec3 p) {
        float outside = shape.Skin(p);
        for (const LimbCut& cut : cuts)
            if (UnderLimb(shape, cut, p)) outside = std::max(outside, cut.plane.Side(p));
        return Darkness(outside);
    };
    std::vector<Mesh> blobs{Blob("Shadow", bodyDarkness)};
    for (const LimbCut& cut : cuts)
        blobs.push_back(Blob(cut.name + "Shadow", [&](glm::vec3 p) {
            if (!UnderLimb(shape, cut, p)) return 0.0f;
            const float whole = Darkness(shape.Skin(p)), body = bodyDarkness(p);
            return std::max(0.0f, 1 - (1 - whole) / (1 - body));
        }));
    return blobs;
}

}  // namespace art
