#include "art/patients/limbs.h"

#include <algorithm>
#include <cmath>

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/patients/skin_paint.h"

namespace art {
namespace {

// The cut face from the rim inwards: skin, a thin layer of fat, muscle, then bone.
std::function<Material(float)> CutFacePaint(const PatientLook& look) {
    const Material skin = SkinMaterial(look);
    return [skin](float share) {
        if (share > 0.95f) return skin;
        if (share > 0.85f) return Material{Hex(0xf6dca0), 0.5f, 0.3f, 0, 0.3f};
        if (share > 0.1f) return Wet(glm::mix(Hex(0xb8323a), Hex(0xd8524a), share));
        return Material{Hex(0xf2ead8), 0.5f, 0.3f};
    };
}

bool IsLimbSide(float side, glm::vec3 p) { return side * p.x > 0.05f; }

// A bruised, swollen look that deepens towards the hand or foot: purple and yellow-green, never black.
Material Diseased(const Material& healthy, const Plane& plane, glm::vec3 p) {
    const float depth = plane.Side(p);
    const float spread = Saturate(0.15f + 0.25f * depth + 0.18f * ValueNoise(p * 1.8f));
    // Blotches that stand out from the wash, darker towards the hand or foot.
    const float blotch = SmoothStep(0.1f, 0.45f, ValueNoise(p * 3.1f + 11.0f)) * SmoothStep(0.15f, 0.5f, spread);
    Material m = healthy;
    m.colour = glm::mix(m.colour, m.colour * glm::vec3(1.0f, 0.92f, 0.55f), 0.6f * SmoothStep(0.05f, 0.3f, spread));
    m.colour = glm::mix(m.colour, Hex(0x9a5a86), 0.85f * SmoothStep(0.3f, 0.7f, spread));
    m.colour = glm::mix(m.colour, Hex(0x64406e), 0.7f * SmoothStep(0.65f, 1.0f, spread));
    m.colour = glm::mix(m.colour, Hex(0x7a2e52), 0.55f * blotch);
    m.gloss = 0.6f;
    m.highlight = 0.28f;
    return m;
}

Material Severed(const Material& healthy, const Plane& plane, glm::vec3 p) {
    Material m = healthy;
    m.colour = glm::mix(m.colour, Luminance(m.colour) * glm::vec3(1.0f, 0.95f, 0.95f), 0.2f);
    const float blood = SmoothStep(0.4f, 0.05f, plane.Side(p)) * (0.7f + 0.3f * ValueNoise(p * 6.0f));
    m.colour = glm::mix(m.colour, Hex(0xa0202a), Saturate(blood));
    m.gloss = glm::mix(m.gloss, 0.85f, Saturate(blood));
    m.highlight = glm::mix(m.highlight, 0.7f, Saturate(blood));
    return m;
}

// The rim's points in order around the cut's centre, thinned to about `count`, the first repeated at the end.
Path RimLoop(const std::vector<glm::vec3>& rim, const Plane& plane, glm::vec3 centre, size_t count, float radius) {
    const glm::vec3 n = plane.normal,
                    u = glm::normalize(glm::cross(n, std::abs(n.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0)));
    const glm::vec3 v = glm::cross(n, u);
    std::vector<std::pair<float, glm::vec3>> around;
    for (const glm::vec3& p : rim) around.push_back({std::atan2(glm::dot(p - centre, v), glm::dot(p - centre, u)), p});
    std::sort(around.begin(), around.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Path loop;
    const size_t step = std::max<size_t>(1, around.size() / count);
    for (size_t k = 0; k < around.size(); k += step) loop.push_back({around[k].second, radius});
    if (!loop.empty()) loop.push_back(loop.front());
    return loop;
}

// The severed look's crisp marks: a dark, wet line round the cut and a few runs of blood from it along the top of
// the limb, away from the body.
Mesh Gash(const BodyShape& shape, const std::vector<glm::vec3>& rim, const LimbCut& cut) {
    const Material blood = Wet(Hex(0xa8182a)), dark = Wet(Hex(0x7a0e1a));
    Mesh mesh = Tube(RimLoop(rim, cut.plane, cut.centre, 28, 0.038f), dark, {6});
    const Field skin = [&shape](glm::vec3 p) { return shape.Skin(p); };
    const glm::vec3 along = cut.plane.normal;
    const float lengths[] = {0.4f, 0.62f, 0.28f}, offsets[] = {-0.12f, 0.02f, 0.15f};
    for (int k = 0; k < 3; ++k) {
        Path run;
        for (int j = 0; j <= 6; ++j) {
            const float t = float(j) / 6;
            const glm::vec3 p = cut.centre + along * (0.04f + t * lengths[k]) + glm::vec3(offsets[k], 0, 0);
            run.push_back({p, 0.032f * (1 - 0.6f * t) + 0.012f * Bump(t - 0.85f, 0.1f)});
        }
        mesh.Append(Tube(OntoSurface(skin, run, 0.006f), blood, {5, 0.5f}));
    }
    return mesh;
}

// The diseased look's sores: deep red-purple, wet, each in a dusky yellow ring, spread over the far part of the limb.
Mesh Sores(const BodyShape& shape, const LimbCut& cut) {
    const Field skin = [&shape](glm::vec3 p) { return shape.Skin(p); };
    const bool leg = cut.name.starts_with("Leg");
    const float side = cut.centre.x > 0 ? 1.0f : -1.0f;
    const glm::vec3 ring{glm::mix(Hex(0xc8a05a), Hex(0x9a5a86), 0.55f)}, core = Hex(0x7a1a3a);
    struct Sore {
        glm::vec2 at;
        float size;
    };
    std::vector<Sore> sores;
    if (leg)
        sores = {{{0.97f, -6.5f}, 0.12f}, {{0.9f, -7.35f}, 0.09f}, {{1.0f, -7.95f}, 0.13f}, {{1.0f, -8.8f}, 0.08f}};
    else {
        const float x = cut.centre.x * side;
        sores = {{{x + 0.05f, 0.35f}, 0.11f}, {{x + 0.12f, -0.3f}, 0.09f}, {{x + 0.1f, -1.55f}, 0.1f}};
    }
    Mesh mesh;
    for (const Sore& sore : sores) {
        const glm::vec2 at(sore.at.x * side, sore.at.y);
        mesh.Append(Decal(skin, at, glm::vec2(sore.size * 1.25f, sore.size * 1.5f), 0.012f, {ring, 0.5f, 0.2f}));
        mesh.Append(Decal(skin, at, glm::vec2(sore.size * 0.8f, sore.size), 0.02f, Wet(core)));
    }
    return mesh;
}

Mesh Restyled(Mesh mesh, const std::string& name, const std::function<Material(const Vertex&)>& paint) {
    for (Vertex& v : mesh.vertices) v.material = paint(v);
    return Named(name, std::move(mesh));
}

}  // namespace

std::vector<LimbCut> LimbCuts(const BodyShape& shape) {
    std::vector<LimbCut> cuts;
    for (float side : {1.0f, -1.0f}) {
        const char* suffix = side > 0 ? "Left" : "Right";
        // Square to the forearm, a little below the elbow.
        const glm::vec3 down = glm::normalize(glm::vec3(0.13f * side, -1.9f, -0.12f));
        const glm::vec3 through(side * (2.36f + shape.armOffset()), 0.95f, -0.58f);
        cuts.push_back({std::string("Arm") + suffix, {down, glm::dot(down, through)}, through});
        cuts.push_back({std::string("Leg") + suffix, {{0, -1, 0}, 5.75f}, {side * 0.97f, -5.75f, -0.3f}});
    }
    return cuts;
}

std::vector<Mesh> CutOffLimbs(const BodyShape& shape, Mesh& body, std::vector<LimbCut>& cuts) {
    const auto face = CutFacePaint(shape.look());
    std::vector<Mesh> limbs;
    for (LimbCut& cut : cuts) {
        const float side = cut.centre.x > 0 ? 1.0f : -1.0f;
        const bool arm = cut.name.starts_with("Arm");
        // Only the limb's own surface is cut, so the plane leaves the flank or the other leg alone.
        const auto inLimb = [&shape, side, arm](glm::vec3 p) {
            if (!IsLimbSide(side, p)) return false;
            if (!arm) return p.y < -4.5f;
            return p.y < 1.8f && shape.Arms(p) < std::min(shape.Trunk(p), shape.Legs(p));
        };
        CutPieces pieces = CutByPlane(body, cut.plane, inLimb);
        body = std::move(pieces.kept);
        body.Append(Cap(pieces.rim, cut.plane.normal, face));

        glm::vec3 centre(0);
        for (const glm::vec3& p : pieces.rim) centre += p;
        cut.centre = centre / float(std::max<size_t>(1, pieces.rim.size()));

        const Mesh cap = Cap(pieces.rim, -cut.plane.normal, face);
        const Plane plane = cut.plane;
        Mesh healthy = Named(cut.name, pieces.cutOff);
        Mesh diseased = Restyled(healthy, cut.name + "Diseased",
                                 [plane](const Vertex& v) { return Diseased(v.material, plane, v.position); });
        Mesh severed = Restyled(healthy, cut.name + "Cut",
                                [plane](const Vertex& v) { return Severed(v.material, plane, v.position); });
        diseased.Append(Sores(shape, cut));
        severed.Append(Gash(shape, pieces.rim, cut));
        for (Mesh* look : {&healthy, &diseased, &severed}) {
            look->Append(cap);
            limbs.push_back(std::move(*look));
        }
    }
    return limbs;
}

}  // namespace art
