/*
 * Shapes the lower abdomen by sweeping tubes along centre lines and by sculpting distance fields,
 * then hands the results over as parts. The colon's and the appendix's centre lines each feed both
 * a mesh and the field that other code can query, so moving a control point shifts both together.
 * The small intestine's line is grown by a simulation in x and y and given its depth afterwards.
 */
#include "art/inside/bowel.h"

#include "art/inside/abdomen.h"
#include "art/inside/cavity.h"
#include "art/inside/inside_paint.h"
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// Each point holds a position and, in w, the tube's radius. The line climbs the +x side, crosses
// near y 62.5, descends the -x side and ends in the middle, thinning from 0.74 to 0.48.
Path ColonPath() {
    return Smoothed({{3.45f, 57.7f, -1.95f, 0.74f},
                     {3.8f, 58.9f, -1.93f, 0.72f},
                     {3.85f, 60.6f, -1.93f, 0.7f},
                     {3.7f, 62, -1.9f, 0.68f},
                     {2.7f, 62.6f, -1.6f, 0.62f},
                     {1.3f, 62.35f, -1.4f, 0.6f},
                     {0, 62.2f, -1.35f, 0.6f},
                     {-1.5f, 62.4f, -1.4f, 0.6f},
                     {-2.9f, 62.7f, -1.6f, 0.6f},
                     {-3.85f, 62.2f, -1.9f, 0.6f},
                     {-3.95f, 60.5f, -1.95f, 0.58f},
                     {-3.85f, 58.7f, -1.95f, 0.56f},
                     {-3.1f, 57.2f, -1.9f, 0.54f},
                     {-1.8f, 56.6f, -1.8f, 0.52f},
                     {-0.6f, 56.45f, -1.8f, 0.5f},
                     {0, 55.6f, -2.1f, 0.5f},
                     {0, 54, -2.7f, 0.48f}},
                    8);
}

// The large intestine's pouches, and the pale band that runs along its top.
Mesh Colon() {
    const Path path = ColonPath();
    const auto pouches = [](float along, float around) {
        // Folds the angle so that both sides mirror each other: a quarter turn and three quarters
        // both count as a quarter turn from the top.
        const float fromTop = around > kPi ? 2 * kPi - around : around;
        // The 0.03 keeps the root above zero and rounds the creases between pouches. On the far
        // half the pattern shifts by up to 0.5, so the two sides do not line up; the sine factor
        // brings that shift to zero at the top and the bottom, where the halves must meet without
        // a step.
        const float ripple = std::sqrt(
            std::pow(std::sin(along * 4.6f + (around > kPi ? 0.5f : 0) * std::abs(std::sin(around))), 2.0f) + 0.03f);
        // At the very top the ripple drops out and the factor is 0.9, which leaves a smooth strip
        // for the band. The band's centre, at 0.885 of the radius, lies just beneath it, so its
        // upper part shows.
        return 0.8f + 0.24f * ripple * (1 - Bump(fromTop, 0.4f)) + 0.1f * Bump(fromTop, 0.4f);
    };
    Mesh colon = Tube(path, Material{}, {.sides = 12, .radiusScale = pouches});
    colon.Repaint(FleshPaint(0xe08a68, 0xa84c4c));
    Path band;
    for (size_t k = 0; k < path.size(); k += 4)
        band.push_back({path[k].x, path[k].y, path[k].z + path[k].w * 0.885f, 0.07f});
    colon.Append(Tube(band, Material{Hex(0xf4b898), 0.6f, 0.2f, 0, 0.6f}, {.sides = 8, .flatten = 0.7f}));
    return Named("Intestine", std::move(colon));
}

const Path& AppendixPath() {
    // Built once and shared, because AppendixField asks for it at each point it measures.
    static const Path path = Smoothed({{3.3f, 57.4f, -1.85f, 0.26f},
                                       {3.0f, 56.8f, -1.6f, 0.2f},
                                       {2.5f, 56.42f, -1.5f, 0.19f},
                                       {2.05f, 56.45f, -1.5f, 0.19f},
                                       {1.7f, 56.3f, -1.5f, 0.19f}},
                                      6);
    return path;
}

Mesh Appendix() {
    Mesh appendix = Tube(AppendixPath(), Material{}, {.sides = 12});
    return Named("Appendix", std::move(appendix.Repaint(FleshPaint(0xf58a80, 0xc8505c))));
}

// The small intestine grows as a chain of points that repel one another inside a box, so that it folds on its own.
std::vector<glm::vec2> GrownCoil() {
    std::vector<glm::vec2> p;
    for (int k = 0; k < 24; ++k) {
        const float t = float(k) / 23;
        p.push_back({-1.2f + 3.9f * t + 1.2f * std::sin(t * 9), 61.2f - 3 * t});
    }
    // Points that are not near neighbours along the chain repel below `spacing`; direct neighbours
    // are pulled or pushed towards `link` apart.
    const float spacing = 0.72f, link = 0.16f;
    const Field box = [](glm::vec3 q) { return RoundBox(q, {-0.05f, 59.4f, 0}, {3.0f, 2.15f, 9}, 1); };
    for (int it = 0; it < 2200; ++it) {
        const size_t n = p.size();
        std::vector<glm::vec2> force(n, glm::vec2(0));
        for (size_t a = 0; a < n; ++a) {
            // Starts six along the chain. Points up to four links apart lie within 0.72 even on a
            // straight chain (4 * 0.16 = 0.64), so repelling them would fight the links.
            for (size_t b = a + 6; b < n; ++b) {
                glm::vec2 d = p[a] - p[b];
                float l = glm::dot(d, d);
                if (l >= spacing * spacing) continue;
                // The small term avoids a division by zero when two points coincide.
                l = std::sqrt(l) + 1e-5f;
                // The push grows as the gap closes: at a distance of 0.36 the factor is 0.09, so
                // each point moves about 0.032 away from the other.
                d *= (spacing - l) / l * 0.09f;
                force[a] += d;
                force[b] -= d;
            }
            // Draws a point towards the midpoint of its neighbours, which rounds the bends. The
            // two ends have just one neighbour and are left out.
            if (a && a + 1 < n) force[a] += ((p[a - 1] + p[a + 1]) * 0.5f - p[a]) * 0.3f;
            if (a) {
                glm::vec2 d = p[a] - p[a - 1];
                // A gap of 0.32 gives a factor of -0.15, moving both points 0.048 closer; a gap
                // under 0.16 pushes them apart.
                d *= (link / (glm::length(d) + 1e-5f) - 1) * 0.3f;
                force[a] += d;
                force[a - 1] -= d;
            }
            // The box is deep in z, so at z 0 only its sides in x and y count.
            const glm::vec3 q(p[a], 0);
            const float outside = box(q);
            if (outside > 0) force[a] -= glm::vec2(Gradient(box, q)) * outside * 0.6f;
        }
        // Moved only after all forces are summed, so that each point in a round reacts to the same
        // positions, whatever the loop's order.
        for (size_t a = 0; a < n; ++a) p[a] += force[a];
        // Growing from 24 to 300 points takes 276 insertions, the last in round 1375, which leaves
        // over 800 rounds for the coil to settle.
        if (it % 5 == 0 && n < 300) {
            // Starts from 1 so that p[k - 1] exists; a hash below 1 keeps k at n - 1 or less.
            const size_t k = 1 + size_t(LatticeHash(it, 1, 2) * float(n - 1));
            p.insert(p.begin() + long(k),
                     (p[k] + p[k - 1]) * 0.5f +
                         glm::vec2(LatticeHash(it, 3, 1) - 0.5f, LatticeHash(it, 5, 1) - 0.5f) * 0.05f);
        }
    }
    return p;
}

Mesh SmallIntestine() {
    const std::vector<glm::vec2> coil = GrownCoil();
    Path path;
    // Every other point of the grown chain is enough for the tube.
    for (size_t k = 0; k < coil.size(); k += 2) {
        // Counts points to the nearer end. Within five of it the tube sinks by up to 0.7, which
        // tucks the ends away behind the coil.
        const float fromEnd = float(std::min(k, coil.size() - 1 - k));
        // Distance from the coil's middle bends the whole sheet back: 3 units out, the tube lies
        // 0.315 deeper.
        const glm::vec2 off = coil[k] - glm::vec2(0, 59.4f);
        path.push_back({coil[k],
                        -1.55f + 0.24f * ValueNoise({float(k) * 0.13f, 0, 0}) - 0.035f * glm::dot(off, off) -
                            SmoothStep(5, 0, fromEnd) * 0.7f,
                        0.39f + 0.025f * ValueNoise({float(k) * 0.3f, 4, 0})});
    }
    Mesh mesh =
        Tube(path, Material{},
             {.sides = 8, .radiusScale = [](float along, float) { return 1 + 0.03f * std::sin(along * 6.5f); }});
    return Named("SmallIntestine", std::move(mesh.Repaint(FleshPaint(0xffa8a0, 0xd44c68))));
}

// Lumpy: a field minus the square of cellular noise.
Field Pebbled(Field field, float scale, float depth, float swell) {
    return [=](glm::vec3 p) {
        const float d = field(p);
        // Far from the surface the cellular noise cannot matter, so it is skipped to save time.
        if (d > 0.4f) return d;
        const float c = CellDistances(p * scale).x;
        // With depth 0.22 and swell 0.05, the surface bulges by 0.05 at a cell's point and is back
        // at about its old place where c is 0.5.
        return d + depth * c * c - swell;
    };
}

Mesh Fat() {
    Mesh fat;
    for (float s : {-1.0f, 1.0f}) {
        const Field band = [s](glm::vec3 p) {
            // A strip that follows the cavity's wall at each height, with x mirrored by s. Scaling
            // z by 0.8 makes its section deeper than it is wide.
            const float d = glm::length(glm::vec2(p.x * s - CavityWallX(p.y) * 0.98f, (p.z + 1.35f) * 0.8f)) - 0.5f -
                            0.12f * ValueNoise(p);
            return SmoothIntersection(d * 0.8f, p.y - 64.9f, 0.8f);
        };
        const Bounds bounds =
            s > 0 ? Bounds{{2, 53.5f, -2.2f}, {6.6f, 66.6f, -0.3f}} : Bounds{{-6.6f, 53.5f, -2.2f}, {-2, 66.6f, -0.3f}};
        fat.Append(Sculpt("", Pebbled(band, 2.2f, 0.22f, 0.05f), FleshPaint(0xffd27c, 0xe8964a),
                          {.bounds = bounds,
                           .cell = 0.055f,
                           .triangles = 480,
                           .longestEdge = 0.8f,
                           .colourStep = 0.15f,
                           .normalStep = 0.5f,
                           .splitRounds = 1}));
    }
    return Named("Fat", std::move(fat));
}

}  // namespace

float ColonField(glm::vec3 p) {
    static const Path path = ColonPath();
    // The 0.05 leaves room for the pouches: they reach at most about 1.04 times the radius, or
    // 0.73 where it is 0.7, and the field's surface is then at 0.75.
    return TubeDistance(p, path) - 0.05f;
}

float AppendixField(glm::vec3 p) { return TubeDistance(p, AppendixPath()); }

std::vector<BodyPart> BowelParts() {
    std::vector<BodyPart> parts;
    parts.push_back(PartAt(Colon(), kIntestineOrigin));
    parts.push_back(Part(Appendix()));
    parts.push_back(Part(SmallIntestine()));
    // The bounds reach back only to z -2.7 while the slab goes on behind, so they take in just its
    // front.
    parts.push_back(Part(Sculpt("Mesentery",
                                Pebbled(
                                    [](glm::vec3 p) {
                                        return RoundBox(p, {0, 59.6f, -2.6f}, {3.6f, 2.9f, 0.5f}, 0.5f);
                                    },
                                    2.5f, 0.15f, 0),
                                FleshPaint(0xc85050, 0xa03040),
                                {.bounds = {{-4, 56.4f, -2.7f}, {4, 62.8f, -1.9f}},
                                 .cell = 0.08f,
                                 .triangles = 600,
                                 .longestEdge = 0.9f,
                                 .colourStep = 0.15f,
                                 .normalStep = 0.5f,
                                 .splitRounds = 1})));
    parts.push_back(Part(Fat()));
    parts.push_back(
        Part(Sculpt("Bladder",
                    [](glm::vec3 p) {
                        return Ellipsoid(p, {0.1f, 55.2f, -1.6f}, {1.15f, 0.75f, 0.7f});
                    },
                    FleshPaint(0xf8c890, 0xe09068),
                    {.bounds = {{-1.3f, 54, -2.6f}, {1.6f, 56.2f, -0.7f}}, .cell = 0.06f, .triangles = 400})));
    return parts;
}

}  // namespace art
