/*
 * Colours flesh and bone by position and normal, and grows vessels as thin tubes over a field. The
 * paints brighten as the normal's z turns to the camera. Vessels starts one Branch, which walks
 * over the surface in short steps and calls itself for the forks, all gathered in one mesh.
 */
#include "art/inside/inside_paint.h"

#include <cmath>

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"

namespace art {

Paint FleshPaint(int lightRgb, int shadowRgb, float mottleScale) {
    const glm::vec3 light = Hex(lightRgb), shadow = Hex(shadowRgb);
    // Captures by value, since the paint is called after this function's locals are gone.
    return [=](glm::vec3 p, glm::vec3 n) {
        const float facing = 0.05f + 0.9f * SmoothStep(0.15f, 1.05f, n.z) + 0.22f * ValueNoise(p * mottleScale);
        return Wet(glm::mix(shadow, light, Saturate(facing)));
    };
}

Paint BonePaint() {
    return [](glm::vec3 p, glm::vec3 n) {
        const glm::vec3 colour = glm::mix(Hex(0xd0a878), Hex(0xfaecd0), SmoothStep(0.1f, 1, n.z));
        return Material{colour * (1 + 0.04f * ValueNoise(p * 3.0f)), 0.55f, 0.25f, 0, 0.25f};
    };
}

Material Artery() { return Wet(Hex(0xe03a3e)); }
Material Vein() { return Wet(Hex(0x4a72d4)); }

namespace {

void Branch(Mesh& into, const Field& surface, glm::vec2 at, float angle, float length, float radius, int depth,
            int seed, const Material& material) {
    const float step = 0.15f;  // long enough to keep the many branches cheap, short enough to hug the organ
    const int count = std::max(2, int(length / step));
    Path path;
    for (int k = 0; k <= count; ++k) {
        // The test below checks k before it reads path.back(), as the path is still empty on the
        // first step.
        const glm::vec3 q = DropOnto(surface, at.x, at.y, 1);
        // Stop where the surface turns away or falls off an edge: vessels stay on what the camera sees.
        if (q.z < -4 || Gradient(surface, q).z < 0.2f || (k && std::abs(q.z - path.back().z) > 0.25f)) break;
        // Tapers to 0.28 of the starting radius at the last step.
        const float r = radius * (1 - 0.72f * float(k) / float(count));
        path.push_back({q - glm::vec3(0, 0, r * 0.1f), r});
        angle += 0.36f * ValueNoise({float(k) * 0.45f, float(seed) * 3.7f, 0});
        at += glm::vec2(std::cos(angle), std::sin(angle)) * step;
        // Forks at steps 1, 4, 7 and so on, but not at the last two. With seed 0, step 1 turns off
        // by -0.8 and steps 4 and 7 by 0.8. Depth drops by one per call, which ends the recursion.
        if (depth > 0 && k > 0 && k < count - 1 && k % 3 == 1)
            Branch(into, surface, at, angle + ((k / 4 + seed) % 2 ? 0.8f : -0.8f),
                   length * 0.45f * (1 - 0.4f * float(k) / float(count)), r * 0.7f, depth - 1, seed * 7 + k, material);
    }
    // A branch that stops before its third point leaves no tube.
    if (path.size() > 2) into.Append(Tube(path, material, {.sides = 5}));
}

}  // namespace

Mesh Vessels(const Field& surface, const VesselSpray& spray, const Material& material) {
    Mesh mesh;
    Branch(mesh, surface, spray.start, spray.angle, spray.length, spray.radius, spray.depth, spray.seed, material);
    return mesh;
}

}  // namespace art
