#include "art/inside/markers.h"

#include <algorithm>
#include <cmath>

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"

namespace art {
namespace {

constexpr float kRingDrop = 0.2f;  // how far below the organ's top under its centre a cut point's ring may lie

Material MarkerInk() {
    Material m{Hex(0xfff3c4), 0.3f, 0.2f};
    m.glow = 0.75f;
    return m;
}

// A flat strip a little above `surface` from `a` to `b`: a dash of a marker.
Mesh DashOnto(const Field& surface, glm::vec2 a, glm::vec2 b, float width, const Material& ink = MarkerInk()) {
    const glm::vec2 across = glm::normalize(glm::vec2(a.y - b.y, b.x - a.x)) * (width * 0.5f);
    Mesh dash = Grid(
        3, 1,
        [&](float u, float v) {
            const glm::vec2 at = glm::mix(a, b, u) + across * (v * 2 - 1);
            return DropOnto(surface, at.x, at.y, 3) + glm::vec3(0, 0, 0.05f);
        },
        ink);
    for (Vertex& v : dash.vertices) v.normal = {0, 0, 1};
    return dash.FaceAlongNormals();
}

}  // namespace

Mesh CutPointMarker(const std::string& name, const Field& organ, glm::vec2 centre, float radius) {
    // Where a small or steep organ falls away under the ring, the ring floats level a little below the top rather
    // than running down its sides: dropped past the organ's edge, a dash would fall into a long streak.
    const float lowest = DropOnto(organ, centre.x, centre.y, 3).z - kRingDrop;
    const Field ringBed = [&organ, lowest](glm::vec3 p) { return std::min(organ(p), p.z - lowest); };
    Mesh marker;
    const int dashes = 10;
    for (int k = 0; k < dashes; ++k) {
        const float a0 = 2 * kPi * float(k) / float(dashes), a1 = a0 + 2 * kPi * 0.55f / float(dashes);
        marker.Append(DashOnto(ringBed, centre + radius * glm::vec2(std::cos(a0), std::sin(a0)),
                               centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), 0.11f));
    }
    marker.Append(Decal(ringBed, centre, glm::vec2(0.13f), 0.05f, MarkerInk()));
    Material veil = MarkerInk();
    veil.opacity = 0.28f;
    marker.Append(Decal(ringBed, centre, glm::vec2(radius), 0.03f, veil));
    return Named(name, std::move(marker));
}

Mesh DashedLine(const std::string& name, const Field& surface, glm::vec2 from, glm::vec2 to) {
    // Teal, the colour of the game's buttons, so that it reads on pale and on orange flesh alike.
    Material ink{Hex(0x2fc8b8), 0.4f, 0.3f};
    ink.glow = 0.6f;
    Mesh line;
    const int dashes = std::max(3, int(glm::distance(from, to) / 0.28f));
    for (int k = 0; k < dashes; ++k) {
        const float t0 = float(k) / float(dashes), t1 = t0 + 0.55f / float(dashes);
        line.Append(DashOnto(surface, glm::mix(from, to, t0), glm::mix(from, to, t1), 0.14f, ink));
    }
    return Named(name, std::move(line));
}

// Lies flat with its face up, so that it reads as a ring from above in the wound; the forceps turn it to face
// their own camera once lifted.
Mesh ForeignRing() {
    Path circle;
    for (int k = 0; k <= 24; ++k) {
        const float a = 2 * kPi * float(k) / 24;
        circle.push_back({0.32f * std::cos(a), 0, 0.32f * std::sin(a), 0.075f});
    }
    Mesh ring = Tube(circle, Steel(0xffcf60), {.sides = 10});
    ring.Append(Ball({0, 0.06f, 0.4f}, glm::vec3(0.11f), Steel(0xbfe9ff), 10));
    return Named("Ring", std::move(ring));
}

}  // namespace art
