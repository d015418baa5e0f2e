#include "art/inside/cavity.h"

#include <algorithm>

#include "art/inside/head.h"
#include "art/inside/inside_paint.h"
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"

namespace art {
namespace {

// Dark wine, lighter up the walls, with a faint ribbing of muscle.
Paint WinePaint(float floor, float top) {
    return [=](glm::vec3 p, glm::vec3) {
        Material m =
            Wet(glm::mix(Hex(0x781c34), Hex(0xb8404c),
                         Saturate(SmoothStep(floor, top, p.z) + 0.2f * ValueNoise(p * glm::vec3(0.8f, 3, 1)))));
        m.highlight = 0.05f;
        m.gloss = 0.5f;
        return m;
    };
}

// The trunk's floor and walls, closed at the pelvis by a floor that curves up, so that the lowest dives see the
// cavity end in a rounded wall rather than at an edge.
Mesh Trunk() {
    Mesh wall = Grid(
        21, 50,
        [](float u, float v) {
            const float x = (u * 2 - 1) * 8.2f, y = 46 + v * 36.5f, t = std::abs(x) / CavityWallX(y);
            const float ripple = 0.05f * std::sin(y * 5 + std::abs(x) * 2.5f + 2 * ValueNoise({x * 0.6f, y * 0.6f, 0}));
            const float rise = std::max(SmoothStep(0.62f, 1.2f, t), SmoothStep(50.5f, 46.5f, y));
            return glm::vec3(x, y, -3.7f + 3.6f * rise + ripple);
        },
        Material{});
    return Named("Cavity", std::move(wall.Repaint(WinePaint(-3.8f, -0.8f))));
}

Mesh Diaphragm() {
    Mesh diaphragm = Tube(Smoothed({{6.2f, 68.2f, -2, 0.3f},
                                    {4.6f, 69.6f, -1.7f, 0.28f},
                                    {2.6f, 70.4f, -1.5f, 0.27f},
                                    {0, 70.25f, -1.5f, 0.27f},
                                    {-2.6f, 70.15f, -1.5f, 0.27f},
                                    {-4.6f, 69.5f, -1.7f, 0.28f},
                                    {-6.2f, 68.2f, -2, 0.3f}},
                                   5),
                          Material{}, {.sides = 14, .flatten = 1.6f});
    diaphragm.Repaint([](glm::vec3 p, glm::vec3 n) {
        return Wet(glm::mix(Hex(0x982838), Hex(0xd05858),
                            Saturate(0.5f * n.z + 0.3f * ValueNoise(p * glm::vec3(6, 1, 1)) + 0.2f)));
    });
    return Named("Diaphragm", std::move(diaphragm));
}

// An oval bowl under the brain, open to the camera, reaching past the edges of the brain's view.
Mesh HeadHollow() {
    Mesh bowl = Grid(
        28, 10,
        [](float u, float v) {
            const float angle = -2 * kPi * u, r = std::min(v * 1.05f, 1.0f);
            const glm::vec2 at =
                glm::vec2(kBrainCentre) + glm::vec2(7.5f * std::cos(angle), 9.5f * std::sin(angle)) * r;
            return glm::vec3(at,
                             -3.5f + 2.8f * SmoothStep(0.42f, 1.0f, r) + 0.05f * ValueNoise(glm::vec3(at * 0.8f, 0)));
        },
        Material{});
    return Named("HeadCavity", std::move(bowl.Repaint(WinePaint(-3.6f, -0.3f))));
}

}  // namespace

float CavityWallX(float y) {
    return 5.15f + 1.05f * Bump(y - 72.5f, 5) + 0.2f * Bump(y - 58, 3) - 2.6f * SmoothStep(76, 81.5f, y) -
           2.4f * SmoothStep(57.5f, 53, y);
}

std::vector<BodyPart> CavityParts() { return {Part(Trunk()), Part(Diaphragm()), Part(HeadHollow())}; }

}  // namespace art
