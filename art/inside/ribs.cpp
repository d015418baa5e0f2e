/*
 * Builds the breastbone, ribs and collarbones as separate meshes, and the table of which piece
 * touches which. Each rib is one smoothed path cut into three tubes, while the sternum is a field
 * sculpted twice, once for each half. RibParts and RibLinks must stay in step: both loop over the
 * same sides and ribs and spell names the same way, giving 34 parts and 34 links.
 */
#include "art/inside/ribs.h"

#include <fmt/format.h>

#include "art/inside/inside_paint.h"
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// A higher count needs new entries in both arrays of RibPath: missing ones would be zero, leaving
// a rib with no width.
constexpr int kRibs = 5;
constexpr const char* kPieceLetters = "ABC";

// Takes zero-based indices but writes the rib from 1: ("Left", 0, 2) gives "RibLeft1C". The piece
// must be 0 to 2.
std::string RibName(const char* side, int rib, int piece) {
    return fmt::format("Rib{}{}{}", side, rib + 1, kPieceLetters[piece]);
}

// Each point is x, y, z and radius, with `side` 1 or -1 to mirror x. A rib leaves the midline,
// dips by its drop, then rises as it curves back: rib 4 starts at y 71.96, sinks to 70.06 and ends
// at 71.46.
Path RibPath(int rib, float side) {
    const float widths[kRibs] = {5.6f, 6, 6.2f, 6.4f, 6.4f}, drops[kRibs] = {-0.05f, -0.3f, -0.65f, -1.15f, -1.9f};
    const float y = 76.6f - float(rib) * 1.16f, w = widths[rib], dy = drops[rib];
    return Smoothed({{0.1f * side, y, 0.24f, 0.13f},
                     {w * 0.25f * side, y + dy * 0.55f, 0.22f, 0.115f},
                     {w * 0.52f * side, y + dy, 0.08f, 0.165f},
                     {w * 0.8f * side, y + dy + 0.3f, -0.45f, 0.2f},
                     {w * side, y + dy + 0.95f, -1.5f, 0.2f},
                     {w * 1.05f * side, y + dy + 1.4f, -3, 0.19f}},
                    4);
}

// Cartilage is pale blue-grey by the sternum, bone further out.
Paint RibPaint(float cartilageEnd) {
    const Paint bone = BonePaint();
    return [=](glm::vec3 p, glm::vec3 n) {
        Material m = bone(p, n);
        // Blends over 0.2 units centred on `cartilageEnd`, using the distance from the midline so
        // that both sides match.
        m.colour = glm::mix(Hex(0xc8dce6), m.colour, SmoothStep(-0.1f, 0.1f, std::abs(p.x) - cartilageEnd));
        return m;
    };
}

// Part of a path from `begin` to `end` (indices), pulled back by `gap` at the ends that meet another piece.
Path Run(const Path& path, size_t begin, size_t end, float gap) {
    // `end` is inclusive, hence the 1 added. A run needs at least two points, as each end is
    // pulled towards its neighbour.
    Path run(path.begin() + long(begin), path.begin() + long(end) + 1);
    // Mixes all four components, so the radius follows the moved point. The path's own first and
    // last points stay put.
    if (begin > 0)
        run.front() = glm::mix(run.front(), run[1], gap / glm::distance(glm::vec3(run.front()), glm::vec3(run[1])));
    if (end + 1 < path.size()) {
        glm::vec4& last = run.back();
        last =
            glm::mix(last, run[run.size() - 2], gap / glm::distance(glm::vec3(last), glm::vec3(run[run.size() - 2])));
    }
    return run;
}

// The rib's path in three runs with a hairline gap between them, each a tube with its own rounded ends.
std::vector<Mesh> RibPieces(int rib, float side, const char* sideName) {
    const Path path = RibPath(rib, side);
    // Shares of the point count, not of the length: 21 points would be cut at 0, 5, 11 and 20.
    // Neighbouring runs share their cut point, and each draws back 0.03, so their centre lines end
    // 0.06 apart.
    const size_t count = path.size(), cuts[4] = {0, count * 26 / 100, count * 55 / 100, count - 1};
    // The first cut also ends the cartilage, so the colour changes where piece A meets piece B.
    const float cartilage = std::abs(path[cuts[1]].x);
    std::vector<Mesh> pieces;
    for (int k = 0; k < 3; ++k) {
        Mesh piece = Tube(Run(path, cuts[k], cuts[k + 1], 0.03f), Material{}, {.sides = 6, .flatten = 0.62f});
        pieces.push_back(Named(RibName(sideName, rib, k), std::move(piece.Repaint(RibPaint(cartilage)))));
    }
    return pieces;
}

// Thickest at its two ends and slimmest between them, at radius 0.18.
Mesh Collarbone(float side, const char* sideName) {
    Mesh bone = Tube(Smoothed({{0.55f * side, 77.3f, 0.3f, 0.26f},
                               {1.2f * side, 77.5f, 0.3f, 0.19f},
                               {2.6f * side, 77.7f, 0.1f, 0.18f},
                               {3.8f * side, 78.3f, -0.3f, 0.19f},
                               {5.8f * side, 78.6f, -0.6f, 0.25f}},
                              5),
                     Material{}, {.sides = 9});
    return Named(std::string("Collarbone") + sideName, std::move(bone.Repaint(BonePaint())));
}

// Joins a long shaft, a broad top and a small tip. Mirroring x turns the top's one slanted capsule
// into two shoulders. Stretching x and z steepens the field, and the final division brings it
// nearer to true distance.
float Sternum(glm::vec3 p) {
    glm::vec3 q = p;
    q.x = std::abs(p.x) * 1.35f;  // slim, so that the heart shows between the ribs
    q.z = (p.z - 0.3f) * 1.8f;
    // The cosine swells the edge level with each rib: 5.42 is about 2 pi / 1.16, the rib spacing
    // in RibPath, and 76.6 is the first rib's height. Change them together.
    float d = Capsule(q, {0, 75.8f, 0}, {0, 72, 0}, 0.23f, 0.2f) - 0.035f * std::cos((p.y - 76.6f) * 5.42f);
    d = SmoothUnion(d, Capsule(q, {0.28f, 76.95f, 0}, {0, 76.2f, 0}, 0.36f, 0.33f), 0.2f);
    return SmoothUnion(d, Capsule(q, {0, 71.8f, 0}, {0, 71.3f, -0.1f}, 0.14f, 0.07f), 0.15f) / 1.5f;
}

Mesh SternumPiece(const std::string& name, bool upper) {
    const Field field = [upper](glm::vec3 p) {
        // Negative on the side to keep: the upper half lies above 74.25 and the lower below 74.15,
        // leaving a gap of 0.1.
        const float split = upper ? 74.25f - p.y : p.y - 74.15f;
        return SmoothIntersection(Sternum(p), split, 0.06f);
    };
    return Sculpt(
        name, field, BonePaint(),
        {.bounds = {{-1, 70.2f, -0.2f}, {1, 77.6f, 0.8f}}, .cell = 0.035f, .triangles = 300, .normalStep = 0.35f});
}

}  // namespace

std::vector<BodyPart> RibParts() {
    std::vector<BodyPart> parts;
    parts.push_back(Part(SternumPiece("SternumUpper", true), "TutorialBone"));
    parts.push_back(Part(SternumPiece("SternumLower", false), "TutorialBone"));
    // Positive x is the body's "Left", as in the names that RibLinks writes.
    for (const auto& [side, name] : {std::pair{1.0f, "Left"}, std::pair{-1.0f, "Right"}}) {
        for (int rib = 0; rib < kRibs; ++rib)
            for (Mesh& piece : RibPieces(rib, side, name)) parts.push_back(Part(std::move(piece), "TutorialBone"));
        parts.push_back(Part(Collarbone(side, name), "TutorialBone"));
    }
    return parts;
}

std::vector<BoneLink> RibLinks() {
    // Links need not run both ways: the sternum halves name only each other, though ribs and
    // collarbones name them.
    std::vector<BoneLink> links = {{"SternumUpper", {"SternumLower"}, true}, {"SternumLower", {"SternumUpper"}, true}};
    for (const char* side : {"Left", "Right"}) {
        for (int rib = 0; rib < kRibs; ++rib) {
            // Ribs 0 and 1 start at y 76.6 and 75.44, on the upper half; rib 2 starts at 74.28,
            // right by the split, and counts as the lower half's.
            const std::string sternum = rib < 2 ? "SternumUpper" : "SternumLower";
            links.push_back({RibName(side, rib, 0), {sternum, RibName(side, rib, 1)}, false});
            links.push_back({RibName(side, rib, 1), {RibName(side, rib, 0), RibName(side, rib, 2)}, false});
            // The outermost piece has a neighbour on its inner side only, and is marked as an end
            // bone.
            links.push_back({RibName(side, rib, 2), {RibName(side, rib, 1)}, true});
        }
        links.push_back({std::string("Collarbone") + side, {"SternumUpper"}, true});
    }
    return links;
}

}  // namespace art
