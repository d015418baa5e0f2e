#include "art/patients/hair_parts.h"

#include <cmath>

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// The height in head space at which the cap's edge runs, by x and z: low at the back and sides, lifted over the
// forehead, and highest over its middle: the brain's target strip is laid by rays from above and reaches y 7.3 in
// the body's space, where the brim's puff would otherwise catch its upper edge.
float CapEdgeHeight(float x, float z) {
    const float overForehead = SmoothStep(0.4f, 0.85f, z) * (1 - SmoothStep(0.45f, 1.0f, std::abs(x)));
    return 0.36f + 0.42f * z + 0.5f * SmoothStep(0.0f, 0.75f, z) - 0.07f * x * x + 0.25f * overForehead;
}

float HairShape(const BodyShape& shape, glm::vec3 p) {
    const glm::vec3 q(std::abs(p.x), p.y, p.z);
    const HairStyle style = shape.look().hairStyle;
    const float thickness = style == HairStyle::Cropped ? 0.035f : style == HairStyle::Curly ? 0.08f : 0.06f;
    float d = shape.Head(p) - thickness + 0.012f * std::sin(p.z * 28 + p.y * 9);
    if (style == HairStyle::Curly) d += 0.025f * ValueNoise(p * 9.0f);
    // Only on the sides and the back, below the cap, clear of the ears and of the forehead's corners.
    d = SmoothIntersection(d, p.z - 0.42f - 0.3f * SmoothStep(-0.1f, 0.8f, p.y) + 0.25f * SmoothStep(0.55f, 0.95f, p.y),
                           0.05f);
    d = SmoothIntersection(d, (0.22f - 0.32f * SmoothStep(0.2f, 0.35f, p.z)) - p.y, 0.05f);
    d = SmoothIntersection(d, p.y - 0.85f, 0.05f);
    d = SmoothIntersection(d, q.x - 1.1f, 0.05f);
    if (p.y < 0.3f) d = SmoothSubtraction(d, Ellipsoid(q, {1.08f, -0.08f, 0.1f}, {0.24f, 0.33f, 0.22f}), 0.04f);
    switch (style) {
        case HairStyle::Long:
            d = SmoothUnion(
                d, Ellipsoid(q, {0.92f, -0.35f, -0.3f}, {0.36f, 0.85f, 0.4f}) + 0.02f * std::sin(q.x * 26 + p.y * 5),
                0.1f);
            break;
        case HairStyle::Bob:
            d = SmoothUnion(d, Ellipsoid(q, {0.98f, -0.2f, -0.12f}, {0.26f, 0.62f, 0.6f}) + 0.012f * std::sin(p.y * 40),
                            0.12f);
            break;
        case HairStyle::Curly:
            d = SmoothUnion(
                d, Ellipsoid(q, {0.95f, 0.0f, -0.25f}, {0.34f, 0.58f, 0.62f}) + 0.04f * ValueNoise(p * 8.0f), 0.12f);
            break;
        default: break;
    }
    return d;
}

float BeardShape(const BodyShape& shape, glm::vec3 p) {
    const glm::vec3 q(std::abs(p.x), p.y, p.z);
    const float moustache =
        SmoothUnion(Capsule(q, {0.07f, -0.44f, 1.03f}, {0.25f, -0.48f, 0.97f}, 0.075f, 0.07f),
                    Capsule(q, {0.25f, -0.48f, 0.97f}, {0.43f, -0.5f, 0.87f}, 0.07f, 0.025f), 0.03f);
    if (shape.look().beard != Beard::Full) return moustache;
    float chin = shape.Head(p) - 0.075f + 0.008f * std::sin(p.x * 30);
    chin = SmoothIntersection(chin, p.y + 0.86f - 0.85f * SmoothStep(0.25f, 1.05f, q.x), 0.06f);
    chin = SmoothIntersection(chin, 0.3f - p.z, 0.08f);
    return std::min(moustache, chin);
}

// How far above its edge a point of the cap lies; negative below the edge.
float AboveCapEdge(glm::vec3 p) { return p.y - CapEdgeHeight(p.x, p.z); }

// A smooth dome whose brim puffs out a little in soft, even gathers just above the elastic. The gathers stay in
// that band: further up, where the lines of their angle meet at the crown, they would crumple the top.
float CapShape(glm::vec3 p) {
    const float above = AboveCapEdge(p), around = std::atan2(p.x, p.z + 0.12f);
    const float brim = Bump(above - 0.12f, 0.13f);
    float d = Ellipsoid(p, {0, 0.78f, -0.12f}, {1.27f, 0.92f, 1.24f});
    d -= brim * (0.03f + 0.014f * std::sin(around * 28));
    return SmoothIntersection(d, 0.1f - above, 0.2f);
}

// White dots spread evenly over the cap on a golden-angle spiral, each laid onto the cloth; at their size five
// sides make them round.
Mesh CapDots() {
    const Field cap = [](glm::vec3 p) { return CapShape(p); };
    Mesh dots;
    const int count = 260;
    for (int k = 0; k < count; ++k) {
        const float y = 1 - 2 * (float(k) + 0.5f) / float(count), r = std::sqrt(1 - y * y);
        const glm::vec3 onSphere(r * std::cos(float(k) * 2.39996f), y, r * std::sin(float(k) * 2.39996f));
        const glm::vec3 centre = glm::vec3(0, 0.78f, -0.12f) + onSphere * glm::vec3(1.27f, 0.92f, 1.24f);
        if (AboveCapEdge(centre) < 0.05f || centre.z < -0.5f) continue;
        const glm::vec3 n = Gradient(cap, centre, 0.05f), u = glm::normalize(glm::cross(n, glm::vec3(0, 0.1f, 1)));
        const glm::vec3 v = glm::cross(n, u);
        Mesh dot = Grid(
            5, 1,
            [&](float a, float b) {
                glm::vec3 q = centre + (u * std::cos(a * 2 * kPi) + v * std::sin(a * 2 * kPi)) * (0.054f * b);
                for (int step = 0; step < 3; ++step) q -= n * (cap(q) - 0.018f);
                return q;
            },
            Cloth(0xf2f8ff));
        for (Vertex& vertex : dot.vertices) vertex.normal = n;
        dots.Append(dot.FaceAlongNormals());
    }
    return dots;
}

// The elastic: a tube just above the edge, fitted onto the skull.
Mesh CapBand(int colour) {
    Path band;
    for (int k = 0; k <= 32; ++k) {
        const float angle = 2 * kPi * float(k) / 32 + kPi;
        float radius = 0.3f;
        glm::vec3 p;
        for (int step = 0; step < 60; ++step) {
            p = {radius * std::sin(angle), 0, radius * std::cos(angle)};
            p.y = CapEdgeHeight(p.x, p.z) + 0.07f;
            radius -= (Ellipsoid(p, {0, 0.25f, -0.05f}, {1.04f, 1.12f, 1.08f}) - 0.04f) * 0.5f;
        }
        band.push_back({p, 0.075f});
    }
    Material material = Cloth(colour);
    material.colour *= 0.6f;
    return Tube(band, material, {6});
}

}  // namespace

std::vector<Mesh> HairParts(const BodyShape& shape) {
    const PatientLook& look = shape.look();
    const Material hair{Hex(look.hair), 0.45f, 0.06f};
    std::vector<Mesh> parts;
    const auto soft = [](Bounds bounds, float cell, size_t triangles) {
        return SculptOptions{
            .bounds = bounds, .cell = cell, .triangles = triangles, .normalStep = 0.4f, .splitRounds = 1};
    };
    parts.push_back(Sculpt(
        "Hair", [&shape](glm::vec3 p) { return HairShape(shape, p); }, Flat(hair),
        soft({{-1.5f, -1.6f, -1.3f}, {1.5f, 1.3f, 1.3f}}, 0.025f, 850)));
    if (look.beard == Beard::Moustache || look.beard == Beard::Full)
        parts.push_back(Sculpt(
            "Beard", [&shape](glm::vec3 p) { return BeardShape(shape, p); }, Flat(hair),
            soft({{-1.2f, -1.6f, 0}, {1.2f, 0, 1.4f}}, 0.025f, 700)));
    // Held close to its shape, so that the dots laid just above it stay in sight.
    SculptOptions capOptions = soft({{-1.5f, -0.5f, -1.6f}, {1.5f, 1.9f, 1.4f}}, 0.025f, 1000);
    capOptions.error = 0.003f;
    Mesh cap = Sculpt("Cap", CapShape, Flat(Cloth(look.cap)), capOptions);
    cap.Append(CapDots());
    cap.Append(CapBand(look.cap));
    parts.push_back(cap);
    for (Mesh& part : parts) part.Transform(shape.headPose());
    return parts;
}

}  // namespace art
