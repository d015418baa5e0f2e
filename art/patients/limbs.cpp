#include "art/patients/limbs.h"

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
    Material m = healthy;
    m.colour = glm::mix(m.colour, m.colour * glm::vec3(1.0f, 0.95f, 0.6f), 0.5f * SmoothStep(0.1f, 0.35f, spread));
    m.colour = glm::mix(m.colour, Hex(0x9a5a86), 0.8f * SmoothStep(0.3f, 0.7f, spread));
    m.colour = glm::mix(m.colour, Hex(0x64406e), 0.6f * SmoothStep(0.7f, 1.0f, spread));
    m.gloss = 0.55f;
    m.highlight = 0.2f;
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
        for (Mesh* look : {&healthy, &diseased, &severed}) {
            look->Append(cap);
            limbs.push_back(std::move(*look));
        }
    }
    return limbs;
}

}  // namespace art
