/*
 * Grows the body's own distance fields outwards and cuts them off at set heights, so each garment
 * follows the patient's build. Shorts and waistband share one blended hip field and differ in how
 * far they stand off it, which layers one over the other. Clothes then sculpts each field inside a
 * box that leaves room beyond its cuts.
 */
#include "art/patients/clothes.h"

#include <cmath>

#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

constexpr float kBandHalfHeight = 0.14f;
constexpr float kBandMiddle = kWaistbandTop - kBandHalfHeight;

float Hips(const BodyShape& shape, glm::vec3 p) { return SmoothUnion(shape.Trunk(p), shape.Legs(p), 0.2f); }

float Shorts(const BodyShape& shape, glm::vec3 p) {
    // Subtracting from the distance thickens the shape: the cloth stands 0.06 off the hips and
    // widens to 0.1 by y -3.5, so the legs flare towards the hem.
    const float cloth = Hips(shape, p) - 0.06f - 0.04f * SmoothStep(-2, -3.5f, p.y) +
                        0.02f * ValueNoise({p.x * 1.5f, p.y * 4 + std::abs(p.x) * 3, p.z});
    // The upper cut lies at the band's middle, y -1.78, so the raw edge hides behind the
    // waistband, which stands further out at 0.11.
    return SmoothIntersection(SmoothIntersection(cloth, p.y - kBandMiddle, 0.05f), -3.7f - p.y, 0.05f);
}

float Waistband(const BodyShape& shape, glm::vec3 p) {
    return SmoothIntersection(Hips(shape, p) - 0.11f + 0.004f * std::sin(p.x * 34),
                              std::abs(p.y - kBandMiddle) - kBandHalfHeight, 0.06f);
}

float Top(const BodyShape& shape, glm::vec3 p) {
    const float cloth = SmoothUnion(shape.Trunk(p), RoundBox(p, {0, 2.8f, 0.3f}, {1.1f, 0.6f, 0.72f}, 0.5f), 0.2f) -
                        0.06f + 0.012f * std::sin(p.y * 14 + std::sin(p.x * 2) * 2);
    // With half at 0.8 the top spans y 1.95 to 3.55. The lower edge is fixed, so raising the
    // middle lifts the upper edge by twice as much.
    const float middle = 2.75f, half = middle - kTopLowestEdge;
    return SmoothIntersection(cloth, std::abs(p.y - middle) - half, 0.06f);
}

}  // namespace

std::vector<Mesh> Clothes(const BodyShape& shape) {
    const Material colour = Cloth(shape.look().clothes);
    std::vector<Mesh> clothes;
    // Plain cloth needs splitting only where it bends sharply.
    const auto plain = [](Bounds bounds, float cell, size_t triangles) {
        return SculptOptions{.bounds = bounds,
                             .cell = cell,
                             .triangles = triangles,
                             .longestEdge = 0.5f,
                             .normalStep = 0.3f,
                             .splitRounds = 2};
    };
    clothes.push_back(Sculpt(
        "Shorts", [&shape](glm::vec3 p) { return Shorts(shape, p); }, Flat(colour),
        plain({{-2.4f, -3.9f, -1.4f}, {2.4f, -1.3f, 1.6f}}, 0.05f, 900)));
    clothes.push_back(Sculpt(
        "Waistband", [&shape](glm::vec3 p) { return Waistband(shape, p); }, Flat(Cloth(0xf2f6fa)),
        plain({{-2.4f, -2.2f, -1.4f}, {2.4f, -1.4f, 1.6f}}, 0.035f, 500)));
    if (shape.look().female)
        clothes.push_back(Sculpt(
            "Top", [&shape](glm::vec3 p) { return Top(shape, p); }, Flat(colour),
            plain({{-2.2f, 1.7f, -1.4f}, {2.2f, 3.8f, 1.6f}}, 0.04f, 900)));
    return clothes;
}

}  // namespace art
