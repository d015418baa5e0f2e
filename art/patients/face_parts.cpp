/*
 * Builds the face from one analytic eyeball per side and the head's distance field. Lids, lashes
 * and iris take their place from the eyeball, while brows, mouth and creases are drawn as flat
 * curves with z 0 and then laid onto the head. Curves are written for the left side and mirrored
 * by a side factor of +1 or -1. FaceParts gathers the meshes and moves them out of head space only
 * at the end, since the fields they are fitted to are defined there.
 */
#include "art/patients/face_parts.h"

#include <cmath>

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"
#include "art/patients/skin_paint.h"

namespace art {
namespace {

const Material kLashes{Hex(0x2a1a18), 0.2f, 0};

// One eyeball as an ellipsoid in head space. Lids and lashes are offsets of its Distance, so
// changing the centre or radii moves them too, but the iris position and the lid edge's heights
// are separate numbers that must be kept in step.
struct Eye {
    float side;  // +1 left, -1 right
    glm::vec3 centre, radii;
    const char* suffix;
    float Distance(glm::vec3 p) const { return Ellipsoid(p, centre, radii); }
};

Eye EyeOn(float side) {
    return {side, {0.41f * side, 0.1f, 0.8f}, {0.25f, 0.245f, 0.19f}, side > 0 ? "Left" : "Right"};
}

// The height of the open upper lid's edge across the eye, u from 0 (inner corner) to 1 (outer).
float LidEdge(float u) { return 0.085f + 0.17f * std::pow(std::abs(std::sin(u * kPi)), 0.6f); }

Mesh Iris(const BodyShape& shape, const Eye& eye) {
    const Field ball = [eye](glm::vec3 p) { return eye.Distance(p); };
    // Slightly nearer the nose than the eyeball's centre at 0.41, so the gaze converges a little.
    const glm::vec2 centre(0.385f * eye.side, 0.09f);
    const glm::vec3 colour = Hex(shape.look().eyes);
    // The layers are stacked with growing lifts, 0.004, 0.008, 0.012 and 0.018, so each lies in
    // front of the one before it and they don't fight for the same depth.
    Mesh iris = Decal(ball, centre, {0.142f, 0.148f}, 0.004f, {colour * 0.3f, 0.8f, 0, 0, 0, 0.3f}, 2);  // dark rim
    iris.Append(Decal(ball, centre - glm::vec2(0, 0.008f), {0.12f, 0.125f}, 0.008f, {colour, 0.8f, 0, 0, 0, 0.4f}, 2));
    iris.Append(Decal(ball, centre, {0.08f, 0.083f}, 0.012f, {Hex(0x120c10), 0.8f, 0}, 2));  // pupil
    // This offset isn't multiplied by the side: the catchlight sits towards +x in both eyes, as
    // from a single lamp.
    iris.Append(Decal(ball, centre + glm::vec2(0.05f, 0.045f), {0.036f, 0.036f}, 0.018f, Glowing(0xffffff), 2));
    return Named(std::string("Iris") + eye.suffix, iris);
}

// The lash line along the open lid's edge; women's ends in a small flick.
Mesh OpenLashes(const BodyShape& shape, const Eye& eye) {
    // The lashes rest on whichever stands further out, the face or the eyeball grown by 0.025.
    // That is just more than the open lid's 0.022, so the line isn't buried in the lid.
    const Field onLid = [&shape, eye](glm::vec3 p) { return std::min(shape.Head(p), eye.Distance(p) - 0.025f); };
    const float fe = shape.look().female ? 1.0f : 0.0f;
    Path line;
    for (int k = 0; k <= 12; ++k) {
        // The cosine turns even steps of u into points that crowd towards the corners, where the
        // edge bends most. On the left eye x runs from about 0.20 to 0.63.
        const float u = 0.1f + 0.85f * float(k) / 12, x = eye.centre.x + eye.side * (-0.225f * std::cos(u * kPi));
        line.push_back({x, LidEdge(u), DropOnto(onLid, x, LidEdge(u), 2).z + 0.004f,
                        0.016f + (0.02f + 0.012f * fe) * std::sin(u * u * kPi * 0.9f)});
    }
    if (fe > 0) line.push_back({0.72f * eye.side, 0.2f, line.back().z, 0.008f});
    return Tube(line, kLashes, {6});
}

Mesh OpenLid(const BodyShape& shape, const Eye& eye) {
    Material lid = SkinMaterial(shape.look());
    lid.colour = glm::mix(lid.colour, lid.colour * glm::vec3(1, 0.55f, 0.55f), 0.3f);
    const Field upper = [eye](glm::vec3 p) {
        // Undoes a cosine spacing like that of the lashes, but counted from the outer corner,
        // hence LidEdge(1 - u) below. Above the eye's centre u is 0.5 and the edge lies at y
        // 0.255. The clamp is needed because the sculpted box reaches 0.35 from the centre, beyond
        // the 0.26 that acos can take.
        const float u = std::acos(std::clamp((p.x - eye.centre.x) * eye.side / 0.26f, -1.0f, 1.0f)) / kPi;
        return SmoothIntersection(eye.Distance(p) - 0.022f, LidEdge(1 - u) - p.y, 0.015f);
    };
    Mesh mesh = Sculpt("", upper, Flat(lid),
                       {.bounds = {eye.centre - 0.35f, eye.centre + 0.35f},
                        .cell = 0.015f,
                        .triangles = 160,
                        .normalStep = 0.3f,
                        .splitRounds = 1});
    mesh.Append(OpenLashes(shape, eye));
    return Named(std::string("Eyelid") + eye.suffix, mesh);
}

// Closed, the lid covers the whole eye and the lashes meet in a downward curve.
Mesh ClosedLid(const BodyShape& shape, const Eye& eye) {
    Material lid = SkinMaterial(shape.look());
    lid.colour = glm::mix(lid.colour, lid.colour * glm::vec3(1, 0.55f, 0.55f), 0.25f);
    // Grown by 0.026 all round, so it encloses the eyeball and also the iris layers, whose highest
    // lift is 0.018.
    Mesh mesh = Ball(eye.centre, eye.radii + 0.026f, lid, 16);
    const Field onLid = [&shape, eye](glm::vec3 p) { return std::min(shape.Head(p), eye.Distance(p) - 0.026f); };
    const float s = eye.side;
    const Path line = OntoSurface(onLid,
                                  Smoothed({{0.21f * s, 0.07f, 0, 0.012f},
                                            {0.32f * s, -0.01f, 0, 0.025f},
                                            {0.5f * s, -0.01f, 0, 0.027f},
                                            {0.65f * s, 0.08f, 0, 0.012f}},
                                           5),
                                  0.005f);
    mesh.Append(Tube(line, kLashes, {6}));
    return Named(std::string("Eyelid") + eye.suffix + "Closed", mesh);
}

// Creases that age leaves, laid onto the face as thin, soft lines a shade darker than the skin; none before 0.6.
// Each is (x, y) in head space on the left side, mirrored by `side`, with its widest half-width.
Mesh AgeLines(const BodyShape& shape, float side, std::initializer_list<std::initializer_list<glm::vec2>> lines,
              float width) {
    const PatientLook& look = shape.look();
    const float depth = SmoothStep(0.6f, 0.9f, look.age);
    Mesh mesh;
    // Younger patients get an empty mesh, which callers append without checking.
    if (depth <= 0) return mesh;
    Material crease = SkinMaterial(look);
    // The tint deepens with age: at 0.75 depth is 0.5, and the skin's colour is multiplied by
    // about (0.88, 0.79, 0.77).
    crease.colour *= glm::mix(glm::vec3(1), glm::vec3(0.76f, 0.58f, 0.54f), depth);
    crease.gloss = 0.2f;
    const Field head = [&shape](glm::vec3 p) { return shape.Head(p); };
    for (const auto& line : lines) {
        Path path;
        int k = 0;
        for (glm::vec2 point : line) {
            // Three points give 0, 1, 0, so a line tapers to 0.3 of its width at both ends. A line
            // needs at least two points, or this divides by zero.
            const float middle = std::sin(kPi * float(k++) / float(line.size() - 1));
            path.push_back({point.x * side, point.y, 0, width * (0.3f + 0.7f * middle)});
        }
        mesh.Append(Tube(OntoSurface(head, Smoothed(path, 3), 0), crease, {4, 0.45f}));
    }
    return mesh;
}

// The forehead's lines (below the bare band under the cap's edge) and the crow's feet.
Mesh UpperAgeLines(const BodyShape& shape, float side) {
    Mesh mesh = AgeLines(shape, side, {{{0.06f, 0.68f}, {0.25f, 0.705f}, {0.46f, 0.67f}}}, 0.011f);
    mesh.Append(AgeLines(shape, side, {{{0.12f, 0.775f}, {0.26f, 0.795f}, {0.4f, 0.77f}}}, 0.009f));
    // Two lines fan out beyond the eyeball's outer edge at x 0.66; the third curves beneath the
    // eye, whose lowest point is y -0.145.
    mesh.Append(AgeLines(shape, side,
                         {{{0.7f, 0.12f}, {0.75f, 0.15f}, {0.8f, 0.175f}},
                          {{0.7f, 0.03f}, {0.75f, 0.01f}, {0.8f, -0.02f}},
                          {{0.27f, -0.135f}, {0.42f, -0.195f}, {0.57f, -0.14f}}},
                         0.008f));
    return mesh;
}

// From the nose's wings to past the mouth's corners, and a short line down from each corner.
Mesh LowerAgeLines(const BodyShape& shape) {
    Mesh mesh;
    for (float side : {1.0f, -1.0f}) {
        mesh.Append(AgeLines(shape, side, {{{0.19f, -0.26f}, {0.28f, -0.41f}, {0.37f, -0.58f}}}, 0.014f));
        mesh.Append(AgeLines(shape, side, {{{0.38f, -0.62f}, {0.39f, -0.68f}, {0.4f, -0.75f}}}, 0.008f));
    }
    return mesh;
}

Mesh Brow(const BodyShape& shape, const Eye& eye) {
    const PatientLook& look = shape.look();
    // Women's brows are 0.65 as thick. The outer tip's 0.022 is left unscaled, and the brow still
    // tapers there, since its neighbour shrinks only to about 0.03.
    const float b = 1 - 0.35f * (look.female ? 1.0f : 0.0f), s = eye.side;
    // Grey hair still leaves the brows a little darker than the hair.
    const glm::vec3 colour = Hex(look.hair) * (look.age > 0.7f ? 0.8f : 1.0f);
    const Field head = [&shape](glm::vec3 p) { return shape.Head(p); };
    const Path line = OntoSurface(head,
                                  Smoothed({{0.2f * s, 0.47f, 0, 0.048f * b},
                                            {0.35f * s, 0.52f, 0, 0.056f * b},
                                            {0.52f * s, 0.505f, 0, 0.046f * b},
                                            {0.65f * s, 0.43f, 0, 0.022f}},
                                           5),
                                  0);
    Mesh brow = Tube(line, {colour, 0.45f, 0.06f}, {6, 0.6f});
    // The upper creases become part of the brow's mesh, so whatever moves or hides the brow does
    // the same to them.
    brow.Append(UpperAgeLines(shape, s));
    return Named(std::string("Brow") + eye.suffix, brow);
}

Mesh Mouth(const BodyShape& shape) {
    const Field head = [&shape](glm::vec3 p) { return shape.Head(p); };
    const Path smile = OntoSurface(head,
                                   Smoothed({{-0.33f, -0.54f, 0, 0.014f},
                                             {-0.18f, -0.625f, 0, 0.022f},
                                             {0, -0.65f, 0, 0.025f},
                                             {0.18f, -0.625f, 0, 0.022f},
                                             {0.33f, -0.54f, 0, 0.014f}},
                                            5),
                                   0);
    // The lip line's colour is the skin's own, darkened mostly in green and blue, so it stays a
    // deep red relative to each complexion.
    Mesh mouth = Tube(smile, {Hex(shape.look().skin) * glm::vec3(0.36f, 0.12f, 0.13f), 0.2f, 0}, {5});
    mouth.Append(LowerAgeLines(shape));
    return Named("Mouth", mouth);
}

}  // namespace

// Reads the same EyeOn as the meshes, so the pivot stays at the eyeball's centre when the eye is
// moved.
glm::vec3 EyeCentre(const BodyShape& shape, float side) { return TransformPoint(shape.headPose(), EyeOn(side).centre); }

std::vector<Mesh> FaceParts(const BodyShape& shape) {
    std::vector<Mesh> parts;
    const Material white{Hex(0xffffff), 0.8f, 0.1f, 0, 0, 0.45f};
    for (float side : {1.0f, -1.0f}) {
        const Eye eye = EyeOn(side);
        parts.push_back(Named(std::string("Eye") + eye.suffix, Ball(eye.centre, eye.radii, white, 16)));
        parts.push_back(Iris(shape, eye));
        parts.push_back(OpenLid(shape, eye));
        parts.push_back(ClosedLid(shape, eye));
        parts.push_back(Brow(shape, eye));
    }
    parts.push_back(Mouth(shape));
    // Has to come last: the parts above are fitted to shape.Head, which expects head space.
    // EyeCentre applies the same pose, which keeps the two in agreement.
    for (Mesh& part : parts) part.Transform(shape.headPose());
    return parts;
}

}  // namespace art
