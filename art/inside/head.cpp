#include "art/inside/head.h"

#include <fmt/format.h>

#include "art/inside/inside_paint.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// The folds of the cortex: meandering grooves where a warped height crosses whole numbers. 0 in a groove's
// middle, 1 on the ridges between.
float Ridges(glm::vec3 p) {
    const float warped = p.y * 1.7f + 1.0f * std::abs(p.x - kBrainCentre.x) + 2.0f * ValueNoise(p * 0.8f) +
                         0.45f * ValueNoise(p * 2.0f + 3.0f);
    return 1 - Bump(warped - std::round(warped), 0.12f);
}

// Soft pink, the grooves a shade deeper.
Paint BrainPaint() {
    const Paint base = FleshPaint(0xffd2d0, 0xf08c9c, 0.8f);
    return [=](glm::vec3 p, glm::vec3 n) {
        Material m = base(p, n);
        m.colour *= glm::mix(glm::vec3(0.86f, 0.7f, 0.76f), glm::vec3(1), Ridges(p));
        m.highlight = 0.45f;
        return m;
    };
}

float SkullShell(glm::vec3 p) {
    const float outer = Ellipsoid(p, kBrainCentre + glm::vec3(0, 0, 0.05f), {3.3f, 3.5f, 1.75f});
    return SmoothIntersection(std::abs(outer + 0.08f) - 0.1f, -1.2f - p.z, 0.1f);
}

// Quarters of the skull cap, split along the middle and across with a hairline gap. The gaps wind a little, as the
// skull's own seams do, so that the cap reads as bone rather than as a ball cut in four.
Mesh SkullPiece(int quarter) {
    const float sx = quarter % 2 ? -1.0f : 1.0f, sy = quarter / 2 ? -1.0f : 1.0f;
    const Field field = [=](glm::vec3 p) {
        const float midline = kBrainCentre.x - p.x + 0.07f * std::sin(p.y * 5.5f) + 0.03f * std::sin(p.y * 13);
        const float crossing = kBrainCentre.y - p.y + 0.08f * std::sin(p.x * 5) + 0.03f * std::sin(p.x * 12 + 1);
        const float across = midline * sx + 0.04f, along = crossing * sy + 0.04f;
        return SmoothIntersection(SkullShell(p), std::max(across, along), 0.03f);
    };
    const glm::vec3 low = kBrainCentre - glm::vec3(3.3f, 3.8f, 0.6f), high = kBrainCentre + glm::vec3(3.3f, 3.8f, 2);
    return Sculpt(fmt::format("Skull{}", quarter + 1), field, BonePaint(),
                  {.bounds = {low, high}, .cell = 0.04f, .triangles = 420, .longestEdge = 0.7f, .normalStep = 0.25f});
}

}  // namespace

float BrainField(glm::vec3 p, float side) {
    // Each half an egg, broader at the back, the two pressed together along the middle.
    const glm::vec3 centre = kBrainCentre + glm::vec3(side * 1.15f, 0, 0);
    const float broadening = 1 - 0.1f * std::clamp((p.y - centre.y) / 2.9f, -1.0f, 1.0f);
    const float hemisphere =
        Ellipsoid({(p.x - centre.x) / broadening + centre.x, p.y, p.z}, centre, {1.5f, 2.9f, 1.35f});
    // Flat where the halves meet, with a rounded fissure between them.
    const float half = SmoothIntersection(hemisphere, side * (kBrainCentre.x - p.x) + 0.03f, 0.3f);
    if (half > 0.3f) return half;
    return half + 0.08f * (1 - Ridges(p));
}

std::vector<BodyPart> HeadParts() {
    std::vector<BodyPart> parts;
    for (const auto& [side, name] : {std::pair{1.0f, "BrainLeft"}, std::pair{-1.0f, "BrainRight"}}) {
        const float s = side;
        const glm::vec3 centre = kBrainCentre + glm::vec3(s * 1.15f, 0, 0);
        parts.push_back(
            Part(Sculpt(name, [s](glm::vec3 p) { return BrainField(p, s); }, BrainPaint(),
                        {.bounds = {centre - glm::vec3(1.8f, 3.2f, 1.6f), centre + glm::vec3(1.8f, 3.2f, 1.6f)},
                         .cell = 0.035f,
                         .triangles = 1500,
                         .colourStep = 0.12f,
                         .normalStep = 0.4f,
                         .splitRounds = 1}),
                 "Brain"));
    }
    for (int quarter = 0; quarter < 4; ++quarter) parts.push_back(Part(SkullPiece(quarter), "Skull"));
    return parts;
}

}  // namespace art
