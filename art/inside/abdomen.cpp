/*
 * Shapes the organs of the upper abdomen as distance fields, negative inside, that Sculpt turns
 * into painted meshes, and lays tubes for the vessels between them. LiverParts and
 * UpperAbdomenParts build the meshes and return them as body parts. Fields, bounds and tube points
 * share one set of body coordinates, so moving an organ means moving its bounds and the tubes that
 * end at it. Paired organs are described once, at +x, and mirrored by a side of 1 or -1.
 */
#include "art/inside/abdomen.h"

#include "art/inside/inside_paint.h"
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// The liver's parts are split by two gently curving fissures, a hair apart, so that each comes away on its own and
// together they still read as one smooth organ rather than slices: the fissures are the only lines on it, and their
// lips are rounded only a little, so that the middle part stays as full as its neighbours.
float LiverPart(glm::vec3 p, int part) {
    const float y = p.y - 68;
    // Each fissure is the curved sheet where its value is 0, positive towards +x. At y 68 and z
    // -1.8 they stand at x 1.85 and about 0.05, so x 1 gives left -0.85 and right 0.95, which is
    // inside part 1 only.
    const float left = p.x - 1.85f - 0.12f * y + 0.1f * y * y - 0.06f * (p.z + 1.8f) * (p.z + 1.8f);
    const float right = p.x - 0.05f - 0.1f * y - 0.08f * y * y + 0.05f * (p.z + 1.6f) * (p.z + 1.6f);
    const float keep = part == 0 ? -left : part == 1 ? SmoothIntersection(left, -right, 0.02f) : right;
    // Each part stops 0.009 short of its fissure, which leaves about 0.018 between neighbours.
    // Sharing LiverField keeps their outer surfaces in line.
    return SmoothIntersection(LiverField(p), keep + 0.009f, 0.035f);
}

Mesh LiverMesh(const std::string& name, int part) {
    return Sculpt(name, [part](glm::vec3 p) { return LiverPart(p, part); }, FleshPaint(0xb04c3c, 0x70222a),
                  {.bounds = {{-2.3f, 65, -3.6f}, {5.4f, 70.5f, 0}},
                   .cell = 0.05f,
                   .triangles = 480,
                   .longestEdge = 0.7f,
                   .normalStep = 0.25f});
}

// Each point is x, y, z and radius. The last nearly meets the first point of the duodenum in
// AbdomenVessels, with the same radius of 0.3, so move the two together.
Path StomachPath() {
    return Smoothed({{-2.3f, 68.3f, -1.55f, 0.98f},
                     {-2.25f, 67.4f, -1.5f, 1.06f},
                     {-1.6f, 66.6f, -1.36f, 0.92f},
                     {-0.6f, 66.3f, -1.35f, 0.66f},
                     {0.25f, 66.5f, -1.4f, 0.42f},
                     {0.7f, 66.45f, -1.5f, 0.3f}},
                    5);
}

Mesh StomachMesh() {
    Mesh stomach = Sculpt("Stomach", StomachField, FleshPaint(0xffac8c, 0xe06864),
                          {.bounds = {{-3.6f, 65.3f, -2.9f}, {1.3f, 70.4f, -0.2f}},
                           .cell = 0.05f,
                           .triangles = 800,
                           .longestEdge = 0.7f,
                           .colourStep = 0.05f,
                           .normalStep = 0.3f,
                           .splitRounds = 2});
    Material vessel = Wet(Hex(0xdc5560));
    vessel.highlight = 0.3f;
    // The first two numbers place the vessel's start; the third is not a depth but goes to Vessels
    // as a separate argument.
    const glm::vec3 starts[] = {
        {-3.1f, 68, -0.1f}, {-3.05f, 67.1f, 0.3f}, {-2.5f, 66.3f, 0.75f}, {-1.6f, 65.9f, 1.3f}, {-0.7f, 65.85f, 1.6f}};
    for (int k = 0; k < 5; ++k)
        stomach.Append(Vessels(StomachField,
                               {{starts[k].x, starts[k].y}, starts[k].z, 1.1f - float(k) * 0.07f, 0.035f, 1, k + 40},
                               vessel));
    return stomach;
}

Mesh SpleenMesh() {
    const Field field = [](glm::vec3 p) {
        const glm::vec3 q = TransformPoint(RotationZ(-12), p - glm::vec3(-4.05f, 67, -1.7f));
        // The negated sphere hollows the +x side: at local y 0 and z 0.3 it reaches in to x 1.2 -
        // 0.85 = 0.35.
        return SmoothIntersection(Ellipsoid(q, glm::vec3(0), {0.85f, 1.4f, 0.85f}), -Sphere(q, {1.2f, 0, 0.3f}, 0.85f),
                                  0.3f);
    };
    return Sculpt("Spleen", field, FleshPaint(0x9a4888, 0x5a2258),
                  {.bounds = {{-5.4f, 65.2f, -2.8f}, {-2.8f, 68.8f, -0.6f}}, .cell = 0.05f, .triangles = 600});
}

Mesh PancreasMesh() {
    static const Path path = Smoothed({{0.5f, 64.95f, -1.6f, 0.56f},
                                       {-0.3f, 65.05f, -1.5f, 0.42f},
                                       {-1.3f, 65.2f, -1.6f, 0.36f},
                                       {-2.1f, 65.6f, -2, 0.24f}},
                                      4);
    const Field field = [](glm::vec3 p) {
        const float d = TubeDistance(p, path);
        // Skips the cell lookup away from the surface. The lobules lower d by at most 0.03, so a
        // point beyond 0.3 is outside either way.
        if (d > 0.3f) return d;
        // With c at 0 the surface swells by 0.03; it sinks once c passes about 0.55, where 0.1 * c
        // * c outgrows 0.03.
        const float c = CellDistances(p * 4.0f).x;
        return d + 0.1f * c * c - 0.03f;  // lobules
    };
    return Sculpt("Pancreas", field, FleshPaint(0xffd88a, 0xe89c50),
                  {.bounds = {{-2.6f, 64.1f, -2.5f}, {1.4f, 66.2f, -0.8f}},
                   .cell = 0.035f,
                   .triangles = 760,
                   .colourStep = 0.12f,
                   .normalStep = 0.45f,
                   .splitRounds = 1});
}

float AdrenalField(glm::vec3 p, float side) {
    glm::vec3 q = p;
    q.x *= side;
    // The noise takes p and not the mirrored q, so the bumps of the two glands are not mirror
    // images.
    return SmoothUnion(Capsule(q, {2.2f, 65.25f, -1.55f}, {2.95f, 65.25f, -1.55f}, 0.18f, 0.16f),
                       Sphere(q, {2.52f, 65.45f, -1.6f}, 0.2f), 0.35f) +
           0.025f * ValueNoise(p * 9.0f);
}

// What stays when the organs go: the duodenum, the kidneys' vessels and ureters. The kidneys' vessels are thin and
// mostly under their organs, so six sides round them.
Mesh AbdomenVessels() {
    const TubeOptions kThinVessel{.sides = 6};
    Mesh mesh = Tube(Smoothed({{0.65f, 66.45f, -1.5f, 0.3f},
                               {1.2f, 66, -1.75f, 0.33f},
                               {1.38f, 65.1f, -1.8f, 0.33f},
                               {0.9f, 64.2f, -1.85f, 0.33f},
                               {-0.2f, 63.95f, -2.05f, 0.32f},
                               {-0.9f, 63.3f, -2.4f, 0.32f},
                               {-1, 61.5f, -2.6f, 0.32f}},
                              5),
                     Material{},
                     {.sides = 8, .radiusScale = [](float along, float) { return 1 + 0.04f * std::sin(along * 11); }});
    // Has to run while the mesh holds only the duodenum: after the appends below it would repaint
    // the vessels too.
    mesh.Repaint(FleshPaint(0xffab98, 0xe06e72));
    // The arteries and veins start at fixed points by the aorta and the vena cava, so only their
    // later points take the side's sign.
    for (float s : {-1.0f, 1.0f}) {
        mesh.Append(Tube(
            Smoothed({{-0.35f, 64.3f, -2.7f, 0.15f}, {1.3f * s, 64.5f, -2.2f, 0.13f}, {2.3f * s, 64.45f, -1.8f, 0.13f}},
                     4),
            Artery(), kThinVessel));
        mesh.Append(Tube(
            Smoothed(
                {{0.45f, 63.9f, -2.7f, 0.16f}, {1.3f * s, 64.1f, -2.15f, 0.15f}, {2.3f * s, 64.25f, -1.75f, 0.14f}}, 4),
            Vein(), kThinVessel));
        mesh.Append(Tube(
            Smoothed(
                {{2.3f * s, 64.1f, -1.8f, 0.13f}, {1.75f * s, 63.7f, -1.9f, 0.08f}, {1.6f * s, 62.5f, -2.6f, 0.07f}},
                4),
            Wet(Hex(0xffe2a8)), kThinVessel));
    }
    // The aorta and the vena cava down the back.
    mesh.Append(Tube(
        Smoothed(
            {{-0.4f, 70, -4, 0.36f}, {-0.4f, 68, -3, 0.36f}, {-0.35f, 64, -2.8f, 0.36f}, {-0.3f, 58, -3.1f, 0.34f}}, 4),
        Artery(), {.sides = 8}));
    mesh.Append(Tube(
        Smoothed({{0.5f, 70, -4, 0.38f}, {0.5f, 68, -3, 0.38f}, {0.45f, 64, -2.8f, 0.38f}, {0.4f, 58, -3.1f, 0.36f}},
                 4),
        Vein(), {.sides = 8}));
    return Named("Duodenum", std::move(mesh));
}

}  // namespace

float LiverField(glm::vec3 p) {
    float d = SmoothUnion(Ellipsoid(p, {2.8f, 67.95f, -1.85f}, {2.3f, 2.2f, 1.6f}),
                          Ellipsoid(p, {0.4f, 68.75f, -1.35f}, {2.1f, 1.4f, 0.9f}), 0.6f);
    // Cuts the lower edge along a slope: at z -1 it lies at y 67.3 for x 0 and at 65.62 for x 4.
    // The factor 0.8 brings the plane's gradient from about 1.14 down to 0.91, so that it does not
    // overstate distances.
    d = SmoothIntersection(d, (67.3f - 0.42f * p.x - 0.35f * (p.z + 1) - p.y) * 0.8f, 0.3f);
    d = SmoothIntersection(d, p.y - 70.05f + 0.035f * p.x * p.x, 0.4f);
    return d + 0.008f * ValueNoise(p * 2.0f);
}

float StomachField(glm::vec3 p) {
    // Smoothed once, on the first call, and not for each sample; the language runs the initialiser
    // only once even when several threads arrive together.
    static const Path path = StomachPath();
    return SmoothUnion(TubeDistance(p, path), Capsule(p, {-1.6f, 68.2f, -1.7f}, {-0.9f, 69.9f, -2.4f}, 0.4f, 0.3f),
                       0.3f) +
           0.012f * ValueNoise(p * 2.5f);
}

float GallbladderField(glm::vec3 p) {
    return SmoothUnion(Capsule(p, {2.15f, 65.95f, -1.15f}, {1.85f, 66.6f, -1.25f}, 0.46f, 0.3f),
                       Capsule(p, {1.85f, 66.6f, -1.25f}, {1.6f, 67, -1.5f}, 0.2f, 0.12f), 0.15f);
}

float KidneyField(glm::vec3 p, float side) {
    glm::vec3 q = p;
    q.x *= side;
    q = TransformPoint(RotationZ(-10), q - glm::vec3(2.6f, 64.3f, -1.75f));
    // Keeps what lies farther than 0.36 from a line along z at local x -0.78, which notches the
    // side towards the body's middle to about x -0.42. The kidneys' tubes in AbdomenVessels end
    // near there, at x 2.3.
    return SmoothIntersection(Ellipsoid(q, glm::vec3(0), {0.82f, 1.1f, 0.65f}),
                              -glm::length(glm::vec2(q.x + 0.78f, q.y)) + 0.36f, 0.3f);
}

std::vector<BodyPart> LiverParts() {
    // The finger's box is the whole liver; its object carries no mesh of its own.
    return {Part(LiverMesh("LiverMid", 1), "Liver"), Part(LiverMesh("LiverLeft", 0), "Liver"),
            Part(LiverMesh("LiverRight", 2), "Liver")};
}

std::vector<BodyPart> UpperAbdomenParts() {
    std::vector<BodyPart> parts;
    parts.push_back(
        Part(Sculpt("Gallbladder", GallbladderField, FleshPaint(0x7cc455, 0x2f8046),
                    {.bounds = {{0.9f, 65.2f, -2}, {2.9f, 67.3f, -0.5f}}, .cell = 0.035f, .triangles = 500})));
    parts.push_back(PartAt(StomachMesh(), kStomachOrigin, "", kStomachScale));
    // The spleen and the pancreas, like the brain, are pushed away by the finger: they start in the throw container.
    parts.push_back(Part(SpleenMesh(), "Throw"));
    parts.push_back(Part(PancreasMesh(), "Throw"));
    // Left is the +x side here, as it is for LiverLeft; the spleen lies at -x.
    for (const auto& [side, name] : {std::pair{1.0f, "Left"}, std::pair{-1.0f, "Right"}}) {
        const float s = side;
        // Only the centre of the bounds is mirrored: for s -1 they run from -3.7 to -1.5, whereas
        // negating both ends would swap minimum and maximum.
        parts.push_back(Part(Sculpt(std::string("Kidney") + name, [s](glm::vec3 p) { return KidneyField(p, s); },
                                    FleshPaint(0xc24848, 0x82243a),
                                    {.bounds = {{s * 2.6f - 1.1f, 63, -2.6f}, {s * 2.6f + 1.1f, 65.7f, -0.9f}},
                                     .cell = 0.04f,
                                     .triangles = 700})));
        parts.push_back(Part(Sculpt(std::string("AdrenalGland") + name, [s](glm::vec3 p) { return AdrenalField(p, s); },
                                    FleshPaint(0xffc450, 0xe08a30),
                                    {.bounds = {{s * 2.6f - 0.9f, 64.8f, -2}, {s * 2.6f + 0.9f, 66, -1.1f}},
                                     .cell = 0.03f,
                                     .triangles = 300,
                                     .normalStep = 0.4f,
                                     .splitRounds = 1})));
    }
    parts.push_back(Part(AbdomenVessels()));
    return parts;
}

}  // namespace art
