#include "art/sets/operating_room_table.h"

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// A teal mattress with a narrower head end and soft creases towards its sides; its top is at z -0.97.
Mesh Mattress() {
    const Field field = [](glm::vec3 p) {
        float d = RoundBox(p, {0, -2.6f, -1.42f}, {3.12f, 7.75f, 0.45f}, 0.4f);
        d = SmoothUnion(d, RoundBox(p, {0, 6.2f, -1.42f}, {1.85f, 2.45f, 0.45f}, 0.4f), 0.5f);
        const float crease = std::sin(p.y * 5 + std::abs(p.x) * 3.5f + 3 * ValueNoise(p * 0.7f));
        return d - 0.03f * crease * SmoothStep(-0.3f, 0.6f, ValueNoise(p * 0.6f + 7.0f)) *
                       SmoothStep(1.5f, 2.8f, std::abs(p.x));
    };
    return Sculpt("TableMattress", field, Flat(Cloth(0x22a5a2)),
                  {.bounds = {{-3.4f, -10.6f, -1.95f}, {3.4f, 8.9f, -0.7f}},
                   .cell = 0.07f,
                   .triangles = 1100,
                   .longestEdge = 1.2f,
                   .colourStep = 0.05f,
                   .normalStep = 0.35f,
                   .splitRounds = 1});
}

// The white shell under the mattress, the steel column and foot, and the side rails with their clamps.
Mesh Frame() {
    const Material shell = Plastic(0xe4edf2), steel = Steel(), clamp = Plastic(0x3b566b);
    Mesh frame = RoundedBox({0, -2.6f, -1.9f}, {3.24f, 7.85f, 0.2f}, 0.19f, shell);
    frame.Append(RoundedBox({0, 6.2f, -1.9f}, {1.98f, 2.58f, 0.2f}, 0.19f, shell));
    frame.Append(Block({0, 0, -4.9f}, {1.2f, 2.4f, 2.9f}, 0.3f, steel));
    frame.Append(Block({0, 0, -7.75f}, {2.3f, 3.6f, 0.25f}, 0.2f, Plastic(0xcfdde6)));
    for (float side : {-1.0f, 1.0f}) {
        frame.Append(Rod({3.45f * side, -8.3f, -1.85f}, {3.45f * side, 4.3f, -1.85f}, 0.07f, steel, 8));
        for (float y : {-2.0f, 3.9f})
            frame.Append(Block({3.38f * side, y, -1.85f}, {0.2f, 0.16f, 0.15f}, 0.06f, clamp));
    }
    return Named("TableFrame", std::move(frame));
}

Mesh Pillow() {
    const Field field = [](glm::vec3 p) {
        const glm::vec3 q = p - glm::vec3(0, 6.75f, -0.72f);
        const float r2 = q.x * q.x + q.y * q.y;
        const float d = RoundBox(q, glm::vec3(0),
                                 {1.66f + 0.04f * q.y * q.y, 1.42f + 0.04f * q.x * q.x, 0.42f - 0.0245f * r2}, 0.3f);
        const float angle = std::atan2(q.y, q.x);
        return d + 0.018f * std::sin(angle * 15 + 2 * ValueNoise(p)) * SmoothStep(2, 1.2f, std::sqrt(r2));
    };
    return Sculpt("Pillow", field, Flat(Cloth(0xf4f8fc)),
                  {.bounds = {{-2.1f, 4.9f, -1.3f}, {2.1f, 8.6f, 0}},
                   .cell = 0.06f,
                   .triangles = 700,
                   .longestEdge = 0.8f,
                   .normalStep = 0.3f,
                   .splitRounds = 1});
}

// The legs under the blanket: a long round shape across x and z, roomy enough for the broadest hips and the
// shorts of every patient, so that nothing shows through.
const glm::vec3 kLegsCentre{0, 0, -0.35f}, kLegsRadii{2.35f, 1, 1.4f};

// The blanket's hem across the thighs, a little lower at the sides: below the waistband, which shows whole with a
// strip of the shorts under it.
float Hem(glm::vec3 p) { return -2.45f - 0.06f * p.x * p.x + 0.05f * p.x; }

// A generic pair of legs under a blanket that falls in folds past the hem and hangs over the table's sides.
Mesh Drape(const Material& cloth) {
    const Field blanket = [](glm::vec3 p) {
        const float legs = SmoothUnion(Ellipsoid({p.x, 0, p.z}, kLegsCentre, kLegsRadii),
                                       Ellipsoid(p, {0, -8.9f, -0.2f}, {1.9f, 1.1f, 1.6f}), 0.8f);
        const float body = SmoothUnion(legs, p.z + 0.84f, 0.3f);
        const float y = p.y - Hem(p);
        const float folds = std::sin(y * 2.6f + p.x * 1.5f + 1.2f * ValueNoise(p * 0.7f));
        const float d = body - 0.2f * (1 - std::sqrt(0.02f + folds * folds)) * SmoothStep(-0.35f, -0.9f, y) *
                                   SmoothStep(-0.8f, 0, p.z);
        const float sides = std::abs(p.x) - 2.3f - 0.8f * SmoothStep(-2.2f, -3.9f, p.y);
        const float foot = -10.1f - p.y;
        return SmoothIntersection(SmoothIntersection(SmoothIntersection(d, sides, 0.05f), y + 0.1f, 0.08f), foot,
                                  0.15f);
    };
    return Sculpt("Drape", blanket, Flat(cloth),
                  {.bounds = {{-3.4f, -10.2f, -1.2f}, {3.4f, -1.9f, 1.7f}},
                   .cell = 0.06f,
                   .triangles = 760,
                   .longestEdge = 1.0f,
                   .normalStep = 0.3f,
                   .splitRounds = 1});
}

// The turned-down edge of the blanket, in a paler blue.
Mesh DrapeFold(const Material& cloth) {
    const Field fold = [](glm::vec3 p) {
        const float y = p.y - Hem(p);
        const float shell =
            Ellipsoid({p.x, 0, p.z}, kLegsCentre, kLegsRadii) - 0.07f - 0.03f * ValueNoise(p * glm::vec3(1.1f, 5, 1));
        return SmoothIntersection(SmoothIntersection(shell, -1 - p.z, 0.05f), std::abs(y + 0.2f) - 0.22f, 0.12f);
    };
    return Sculpt("DrapeFold", fold, Flat(cloth),
                  {.bounds = {{-2.7f, -3.4f, -1.2f}, {2.7f, -1.9f, 1.4f}},
                   .cell = 0.045f,
                   .triangles = 600,
                   .longestEdge = 0.8f,
                   .normalStep = 0.3f,
                   .splitRounds = 1});
}

}  // namespace

std::vector<Mesh> OperatingTable() {
    std::vector<Mesh> table{Mattress(), Frame(), Pillow()};
    for (Mesh& blanket : LegBlanket(Cloth(0x58bcdc), Cloth(0xbdeef6))) table.push_back(std::move(blanket));
    return table;
}

std::vector<Mesh> LegBlanket(const Material& cloth, const Material& edge) { return {Drape(cloth), DrapeFold(edge)}; }

}  // namespace art::sets
