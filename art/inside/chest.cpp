/*
 * Sculpts the heart, its great vessels and the lung lobes from distance fields, and adds tubes for
 * the arteries and the windpipe. The heart's fields are written at a smaller size: kHeartGrowth
 * enlarges the meshes made from them, and its inverse, kHeartShrink, carries full-size points back
 * into those fields. The lungs are hollowed with the same ventricle field that shapes the heart,
 * so a change to it or to the growth alters both organs.
 */
#include "art/inside/chest.h"

#include "art/inside/inside_paint.h"
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// The heart is sculpted at a modest size and then enlarged about a point in front of it, or it is lost among the
// ribs and lungs.
const glm::mat4 kHeartGrowth =
    Translation({0, 73.5f, -0.6f}) * Scaling({1.24f, 1.16f, 1.05f}) * Translation({0, -73.5f, 0.5f});

float Ventricles(glm::vec3 p) {
    const glm::vec3 q = TransformPoint(RotationZ(32), p - glm::vec3(-0.22f, 73.05f, -1.65f));
    // Narrows the egg towards its lower tip and broadens it above: the factor runs from 0.68 at
    // q.y -2 to 1.16 at 1. The clamp also keeps the divisor away from zero, which it would reach
    // at q.y -6.25.
    const float widening = 1 + 0.16f * std::clamp(q.y, -2.0f, 1.0f);
    float d = Ellipsoid({q.x / widening, q.y, q.z}, glm::vec3(0), {1.38f, 1.82f, 1.22f});
    d = SmoothUnion(d, Ellipsoid(p, {-0.75f, 73.5f, -1.7f}, {0.9f, 1.05f, 1.0f}), 0.2f);
    return d + 0.012f * ValueNoise(p * 3.0f);
}

float Atria(glm::vec3 p) {
    float d = SmoothUnion(Ellipsoid(p, {1.25f, 74, -1.55f}, {0.62f, 0.9f, 0.75f}),
                          Capsule(p, {1.1f, 74.4f, -1.1f}, {0.6f, 74.4f, -0.8f}, 0.36f, 0.18f), 0.2f);
    // Joined with a plain minimum, not a smooth one, so a crease stays wherever it meets the other
    // shapes.
    d = std::min(d, Capsule(p, {-1.3f, 74.5f, -1.5f}, {-1.15f, 74.15f, -0.9f}, 0.45f, 0.24f));
    return d + 0.035f * ValueNoise(p * 5.0f);
}

// The two coronary arteries, laid onto the heart: their groove is sculpted, their fat painted cream.
Path Coronary(Path controls) {
    Path path = Smoothed(controls, 4);
    // The controls' own z is discarded. Smoothing comes first so that the points in between are
    // laid on the surface too, not only the controls; x and y must therefore lie over the
    // ventricles.
    for (glm::vec4& k : path) k.z = DropOnto(Ventricles, k.x, k.y, 1).z;
    return path;
}

Mesh HeartBody() {
    const Path descending = Coronary(
        {{-0.5f, 74.4f, 0, 0.16f}, {-0.4f, 73.6f, 0, 0.15f}, {-0.3f, 72.8f, 0, 0.12f}, {-0.55f, 71.8f, 0, 0.06f}});
    const Path circumflex = Coronary({{0.2f, 74.35f, 0, 0.15f}, {0.75f, 73.8f, 0, 0.16f}, {1.0f, 72.9f, 0, 0.1f}});
    // Adding to a distance sinks the surface, here by up to 0.06 along the descending path.
    const Field grooved = [=](glm::vec3 p) {
        return Ventricles(p) + 0.06f * Bump(TubeDistance(p, descending) + 0.12f, 0.22f);
    };
    const Paint base = FleshPaint(0xea4850, 0xa01c38);
    const Paint paint = [=](glm::vec3 p, glm::vec3 n) {
        Material m = base(p, n);
        // The cream is strongest where the distance is -0.04 or less and gone beyond 0.12; the
        // noise frays its edge.
        const float nearVessel = std::min(TubeDistance(p, descending), TubeDistance(p, circumflex));
        m.colour = glm::mix(m.colour, Hex(0xffd38a),
                            0.9f * SmoothStep(0.12f, -0.04f, nearVessel + 0.08f * ValueNoise(p * 5.0f)));
        return m;
    };
    Mesh heart = Sculpt("Heart", grooved, paint,
                        {.bounds = {{-2.2f, 70.9f, -3.2f}, {2, 75.2f, 0}},
                         .cell = 0.04f,
                         .triangles = 1500,
                         .longestEdge = 0.6f,
                         .colourStep = 0.05f,
                         .normalStep = 0.3f});
    // Sculpted apart from the ventricles so that it can have its own darker paint, then merged
    // into the one "Heart" mesh.
    heart.Append(Sculpt("", Atria, FleshPaint(0xcc3c58, 0x8e1c3c),
                        {.bounds = {{-2, 72.8f, -2.6f}, {2.2f, 75.3f, -0.3f}},
                         .cell = 0.04f,
                         .triangles = 600,
                         .longestEdge = 0.6f,
                         .colourStep = 0.05f,
                         .normalStep = 0.3f}));

    const Material coronary = Wet(Hex(0xb5122a));
    Path artery = descending;
    // Dropped a second time, now onto the grooved field, because the groove lies below the surface
    // on which the path first landed. The radius shrinks to 0.45 of the path's, from 0.16 to 0.072
    // at the start, so painted fat shows on both sides.
    for (glm::vec4& k : artery) k = {k.x, k.y, DropOnto(grooved, k.x, k.y, 1).z, k.w * 0.45f};
    heart.Append(Tube(artery, coronary, {.sides = 6}));
    for (const VesselSpray& spray :
         {VesselSpray{{-0.33f, 73.2f}, -2.5f, 1.1f, 0.05f, 1, 3},
          VesselSpray{{-0.31f, 72.8f}, -0.9f, 0.9f, 0.045f, 1, 5}, VesselSpray{{0.35f, 74.2f}, -0.9f, 2, 0.065f, 1, 6}})
        heart.Append(Vessels(grooved, spray, coronary));
    heart.Append(Vessels(grooved, {{-0.85f, 74}, -1.8f, 1.3f, 0.045f, 1, 4}, Vein()));
    // Comes last, since the drops and sprays above all work against the fields at their small
    // size.
    return heart.Transform(kHeartGrowth);
}

float AortaField(glm::vec3 p) {
    static const Path arch = Smoothed({{0.15f, 74.1f, -1.5f, 0.5f},
                                       {0.42f, 75, -1.15f, 0.48f},
                                       {0.25f, 75.85f, -1.1f, 0.46f},
                                       {-0.5f, 76.15f, -1.4f, 0.44f},
                                       {-1.05f, 75.7f, -2.1f, 0.42f},
                                       {-0.9f, 74.5f, -2.9f, 0.4f}},
                                      5);
    // The branches are joined to one another by a plain minimum, then blended into the arch
    // together, which gives them soft roots.
    const float branches =
        std::min(Capsule(p, {0.35f, 75.9f, -1.1f}, {0.75f, 77.1f, -1.3f}, 0.2f, 0.17f),
                 std::min(Capsule(p, {-0.1f, 76.1f, -1.2f}, {-0.2f, 77.3f, -1.4f}, 0.17f, 0.14f),
                          Capsule(p, {-0.55f, 76.1f, -1.4f}, {-0.95f, 77.15f, -1.6f}, 0.17f, 0.14f)));
    return SmoothUnion(TubeDistance(p, arch), branches, 0.15f);
}

float BigVeinsField(glm::vec3 p) {
    static const Path pulmonary = Smoothed({{-0.15f, 74.1f, -1.05f, 0.42f},
                                            {-0.45f, 74.8f, -0.95f, 0.39f},
                                            {-0.85f, 75.25f, -1.3f, 0.35f},
                                            {-2.2f, 75.3f, -1.8f, 0.27f}},
                                           5);
    static const Path cava = Smoothed({{1.3f, 74.4f, -1.6f, 0.38f},
                                       {1.32f, 75.6f, -1.55f, 0.34f},
                                       {1.4f, 76.9f, -1.8f, 0.32f},
                                       {1.8f, 77.8f, -2.1f, 0.28f},
                                       {3.4f, 78.1f, -3.6f, 0.26f}},
                                      4);
    return std::min(TubeDistance(p, pulmonary), TubeDistance(p, cava));
}

Mesh GreatVessels() {
    Mesh vessels = Sculpt("GreatVessels", AortaField, FleshPaint(0xf2584e, 0xc02a38),
                          {.bounds = {{-1.8f, 73.4f, -3.4f}, {1.3f, 77.7f, -0.4f}},
                           .cell = 0.045f,
                           .triangles = 600,
                           .longestEdge = 0.8f,
                           .colourStep = 0.08f,
                           .normalStep = 0.4f,
                           .splitRounds = 2});
    vessels.Append(Sculpt("", BigVeinsField, FleshPaint(0x6690ea, 0x3a4cae),
                          {.bounds = {{-2.7f, 73.4f, -4}, {4.4f, 79.1f, -0.3f}},
                           .cell = 0.05f,
                           .triangles = 450,
                           .longestEdge = 0.8f,
                           .colourStep = 0.08f,
                           .normalStep = 0.4f,
                           .splitRounds = 2}));
    // Must come before the tubes below, which are already written at full size. The first branch's
    // tip, for example, rises from y 77.1 to about 77.68, so the neck artery that starts at y 77
    // begins inside it.
    vessels.Transform(kHeartGrowth);
    for (const Path& path :
         {Path{{0.72f, 77, -1.3f, 0.17f}, {1.05f, 77.9f, -1.6f, 0.16f}, {1, 81, -2, 0.15f}},
          Path{{-0.2f, 77.2f, -1.4f, 0.14f}, {-0.7f, 78.3f, -1.7f, 0.14f}, {-0.9f, 81, -2, 0.14f}},
          Path{{-0.92f, 77.1f, -1.6f, 0.14f}, {-1.7f, 77.9f, -1.9f, 0.14f}, {-3.6f, 78.3f, -3.3f, 0.14f}}})
        vessels.Append(Tube(Smoothed(path, 4), Artery(), {.sides = 8}));
    // The windpipe, ringed, running up out of the chest's view and then back, under the neck's floor, so that its
    // end never shows in the head's hollow above.
    vessels.Append(Tube(
        Smoothed(
            {{0.1f, 76, -2.3f, 0.45f}, {0.1f, 79, -2, 0.45f}, {0.1f, 81.6f, -2.2f, 0.45f}, {0.1f, 83, -4.2f, 0.4f}},
            16),
        Wet(Hex(0xffe4dc)),
        {.sides = 8, .radiusScale = [](float along, float) { return 1 + 0.08f * std::sin(along * 15); }}));
    return vessels;
}

// One lung's outline, mirrored for the right (side -1); the heart's place is hollowed out of it.
const glm::mat4 kHeartShrink = glm::inverse(kHeartGrowth);

// The lung itself is built in mirrored coordinates, so one set of numbers serves both sides.
float LungBlank(glm::vec3 p, float side) {
    const glm::mat4& shrink = kHeartShrink;
    glm::vec3 q = p;
    q.x *= side;
    float d = SmoothUnion(Ellipsoid(q, {3.6f, 72.6f, -2.05f}, {1.95f, 3.3f, 1.55f}),
                          Ellipsoid(q, {2.95f, 75.2f, -2.05f}, {1.55f, 2.7f, 1.35f}), 0.6f);
    // Uses p and not the mirrored q, because the heart sits off centre and has to hollow the two
    // lungs differently. Taking off 0.12 widens the hollow, which leaves a gap around the heart.
    d = SmoothIntersection(d, -(Ventricles(TransformPoint(shrink, p)) - 0.12f), 0.4f);
    // The underside is an arch that fits over a dome: its floor is at y 70.75 where q.x is 2 and
    // falls to about 69.99 where it is 5.
    return SmoothIntersection(d, 70.75f - 0.085f * (q.x - 2) * (q.x - 2) - p.y, 0.45f);
}

// Lobe 0 is the upper, 1 the middle and 2 the lower, split along two slanting fissures.
float Lobe(glm::vec3 p, float side, int lobe) {
    const float x = p.x * side - 3.4f;
    // Each value is positive above its fissure and negative below. At x 0 and y 73.5 they are
    // -1.15 and 1.15, which puts the point in the middle lobe.
    const float upper = p.y - 74.65f - 0.4f * x + 0.07f * x * x, lower = p.y - 72.35f - 0.3f * x + 0.07f * x * x;
    const float keep = lobe == 0 ? -upper : lobe == 1 ? SmoothIntersection(upper, -lower, 0.2f) : lower;
    const glm::vec2 cells = CellDistances(p * 2.1f);
    // The 0.03 lets each lobe reach slightly past its fissure before the rounding trims the edge.
    // The cellular term dents the surface between the cells' points.
    return SmoothIntersection(LungBlank(p, side), keep - 0.03f, 0.22f) + 0.03f * cells.x * cells.x;
}

Mesh LungLobe(const std::string& name, float side, int lobe) {
    const Field field = [=](glm::vec3 p) { return Lobe(p, side, lobe); };
    const Paint base = FleshPaint(0xffaaa8, 0xd04c74);
    const Paint paint = [=](glm::vec3 p, glm::vec3 n) {
        Material m = base(p, n);
        // The cell scale of 2.1 has to match the one in Lobe, so that the darker tint falls into
        // the dents.
        m.colour *=
            glm::mix(glm::vec3(1), glm::vec3(0.95f, 0.84f, 0.87f), SmoothStep(0.35f, 0.8f, CellDistances(p * 2.1f).x));
        m.highlight = 0.7f;
        return m;
    };
    const Bounds bounds = side > 0 ? Bounds{{1, 69, -3}, {6, 78.4f, -0.2f}} : Bounds{{-6, 69, -3}, {-1, 78.4f, -0.2f}};
    Mesh mesh = Sculpt(name, field, paint,
                       {.bounds = bounds,
                        .cell = 0.06f,
                        .triangles = 380,
                        .longestEdge = 0.8f,
                        .colourStep = 0.08f,
                        .normalStep = 0.35f});
    Material vessel = Wet(Hex(0xf07890));
    vessel.highlight = 0.2f;
    for (int j = 0; j < 2; ++j) {
        // Two sprays a lobe, one on each side of a direction that turns downwards from lobe to
        // lobe: 0.35 and 1.2 for the upper, -0.75 and 0.1 for the lower.
        const float angle = (0.7f - float(lobe) * 0.55f) + (j ? 0.5f : -0.35f);
        const glm::vec2 start(side * (2.6f + 0.12f * float(lobe)), 75.2f - float(lobe) * 1.95f + float(j) * 0.35f);
        // Subtracting from pi mirrors the direction for the right lung. The last number differs
        // for each of the twelve sprays.
        mesh.Append(Vessels(
            field, {start, side > 0 ? angle : kPi - angle, 2, 0.035f, 1, lobe * 5 + j + (side > 0) * 20}, vessel));
    }
    return mesh;
}

}  // namespace

// Covers the ventricles only, without the atria or the groove. The zero surface is at full size,
// but distances stay in the small units: 0.1 here means between 0.105 and 0.124 in the body,
// depending on direction.
float HeartField(glm::vec3 p) { return Ventricles(TransformPoint(kHeartShrink, p)); }

float LungLobeField(glm::vec3 p, float side, int lobe) { return Lobe(p, side, lobe); }

std::vector<BodyPart> HeartParts() { return {Part(HeartBody()), Part(GreatVessels())}; }

std::vector<BodyPart> LungParts() {
    std::vector<BodyPart> parts;
    for (const auto& [side, name] : {std::pair{1.0f, "LungLeft"}, std::pair{-1.0f, "LungRight"}}) {
        const std::string lung = name;
        // The upper lobe takes the lung's plain name, which the other two then give as their
        // parent, so the names must agree.
        parts.push_back(Part(LungLobe(lung, side, 0)));
        parts.push_back(Part(LungLobe(lung + "Max", side, 1), lung));
        parts.push_back(Part(LungLobe(lung + "Min", side, 2), lung));
    }
    return parts;
}

}  // namespace art
