#include "art/patients/drip_tape.h"

#include <algorithm>
#include <cmath>

#include "art/modelling/builders.h"
#include "art/modelling/spline.h"

namespace art {
namespace {

constexpr float kCannulaAt = 0.3f;  // along the forearm, a little above the wrist
constexpr float kStep = 0.005f;

// The middle of the left forearm's cross-section at height y, walking in from outside it: halfway between its outer
// and inner sides, and between its top and the table. A round arm that touches the flank is taken as 0.9 across.
glm::vec2 ForearmMiddle(const BodyShape& shape, float y) {
    const auto inside = [&](float x, float z) { return shape.Skin({x, y, z}) < 0; };
    const float level = -0.62f;
    float outer = 4.5f;
    while (outer > 1 && !inside(outer, level)) outer -= kStep;
    float inner = outer;
    while (inner > outer - 0.9f && inside(inner, level)) inner -= kStep;
    const float x = (outer + inner) / 2;
    float top = 1.5f;
    while (top > -0.9f && !inside(x, top)) top -= kStep;
    return {x, (top + std::max(-0.97f, top - 0.9f)) / 2};
}

// The point of the forearm's skin at `angle` round its middle (0 on top, growing towards its outer side), at height
// y, lifted off the skin by `lift`.
glm::vec3 OnArm(const BodyShape& shape, glm::vec2 middle, float y, float angle, float lift) {
    const glm::vec3 centre(middle.x, y, middle.y), out(std::sin(angle), 0, std::cos(angle));
    float low = 0, high = 1.2f;
    for (int step = 0; step < 30; ++step) {
        const float mid = (low + high) / 2;
        (shape.Skin(centre + out * mid) < 0 ? low : high) = mid;
    }
    return centre + out * (high + lift);
}

}  // namespace

Mesh DripTape(const BodyShape& shape) {
    const glm::vec2 middle = ForearmMiddle(shape, kCannulaAt);
    const auto on = [&](float y, float angle, float lift) { return OnArm(shape, middle, y, angle, lift); };
    Mesh tape = Grid(
        8, 1, [&](float u, float v) { return on(kCannulaAt + (v - 0.5f) * 0.34f, (u - 0.5f) * 2.5f, 0.015f); },
        Cloth(0xf8fbff));
    for (Vertex& v : tape.vertices)
        v.normal = glm::normalize(glm::vec3(v.position.x - middle.x, 0, v.position.z - middle.y));
    tape.FaceAlongNormals();

    const glm::vec3 up(0, 0, 1);
    const glm::vec3 hubTop = on(kCannulaAt, 0, 0.05f), hubTip = on(kCannulaAt - 0.18f, 0, 0.06f);
    tape.Append(Tube({{hubTop, 0.045f}, {hubTip, 0.045f}}, Plastic(0xf2f6f8), {.sides = 5}));
    tape.Append(Tube({{on(kCannulaAt - 0.05f, -0.32f, 0.035f), 0.03f}, {on(kCannulaAt - 0.05f, 0.32f, 0.035f), 0.03f}},
                     Plastic(0x6fc3ec), {.sides = 4}));
    // The line leaves the hub towards the elbow, rounds the arm's outer side and goes under the arm.
    const Path line = Smoothed({{hubTop + up * 0.01f, 0.04f},
                                {on(kCannulaAt + 0.2f, 0.15f, 0.05f), 0.04f},
                                {on(kCannulaAt + 0.35f, 0.9f, 0.05f), 0.04f},
                                {on(kCannulaAt + 0.45f, 1.6f, 0.05f), 0.04f},
                                {on(kCannulaAt + 0.52f, 2.2f, 0.045f), 0.04f},
                                {kDripLineEnd, 0.04f}},
                               2);
    tape.Append(Tube(line, Plastic(0xcdeefb), {.sides = 5}));
    return Named("DripTape", std::move(tape));
}

}  // namespace art
