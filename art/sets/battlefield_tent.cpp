/*
 * Builds the meshes of a canvas tent on sandy ground, a cot and the props around them, from
 * primitives placed by hand-set coordinates with z up. The roof, walls, ends, lintel, badges and
 * door flaps all take their heights from RoofHeight, so a change to that curve moves them together
 * and their edges stay joined. A canvas part is laid out as a grid, painted by position, given its
 * normals and then handed to AddCanvas, in that order. The three public functions share only
 * constants and return separately named meshes.
 */
#include "art/sets/battlefield_tent.h"

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/sets/operating_room_table.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

constexpr float kGround = kBattlefieldGround;
constexpr float kRidge = 13, kEave = 3, kHalfWidth = 10, kBack = 15, kFront = -13;

// The roof's height across the tent, sagging a little between the ridge and the eaves and between the poles.
float RoofHeight(float x, float y) {
    const float u = std::abs(x) / kHalfWidth;
    // The 14 is the spacing of the side poles at y -13, 1 and 15, where the last term is zero;
    // midway, at y -6 or 8, it takes off the full 0.35. At x 5, y 1 the height is 8 - 0.5 - 0 =
    // 7.5. Move the poles in TentPoles and this number must follow.
    return glm::mix(kRidge, kEave, u) - 0.5f * std::sin(kPi * u) - 0.35f * std::abs(std::sin(kPi * (y - kFront) / 14));
}

// A patch of canvas and its inner side, a shade darker.
void AddCanvas(Mesh& outside, Mesh& inside, Mesh patch) {
    // The copy is taken before the patch is faced, and its normals are flipped first, so the two
    // layers face opposite ways. The caller must therefore have set the outward normals already.
    Mesh inner = patch;
    for (Vertex& v : inner.vertices) {
        v.normal = -v.normal;
        v.material.colour *= 0.78f;
    }
    outside.Append(patch.FaceAlongNormals());
    inside.Append(inner.FaceAlongNormals());
}

Material Canvas(glm::vec3 p) {
    // Seams peak where the sine reaches 1 or -1, every 7 units: y -10.5, -3.5, 3.5 and 10.5. The
    // two ends, at y -13 and 15, give about 0.43, below 0.92, and so get no seam.
    const float seam = SmoothStep(0.92f, 1, std::abs(std::sin(p.y * kPi / 7)));
    Material canvas = Cloth(0x8f9a5e);
    canvas.colour *= 0.94f + 0.08f * ValueNoise(p * 0.5f) - 0.1f * seam;
    return canvas;
}

Mesh TentCanvas() {
    Mesh outside, inside;
    for (float side : {-1.0f, 1.0f}) {
        Mesh roof = Grid(
            6, 14,
            [&](float u, float v) {
                const float x = side * u * kHalfWidth, y = glm::mix(kFront, kBack, v);
                return glm::vec3(x, y, RoofHeight(x, y));
            },
            Material{});
        roof.Repaint([](glm::vec3 p, glm::vec3) { return Canvas(p); });
        // One fixed normal for the whole slope leaves the sag out of the shading. It has to be set
        // before AddCanvas, which negates it for the inner side.
        for (Vertex& v : roof.vertices) v.normal = glm::normalize(glm::vec3(side * 0.9f, 0, 1));
        AddCanvas(outside, inside, roof);
        Mesh wall = Grid(
            1, 14,
            [&](float u, float v) {
                const float y = glm::mix(kFront, kBack, v);
                // The top edge uses the roof's own height at the eave, with the same 14 steps
                // along y, so wall and roof meet even where the eave sags to 2.65.
                return glm::vec3(side * kHalfWidth, y, glm::mix(kGround, RoofHeight(kHalfWidth, y), u));
            },
            Material{});
        wall.Repaint([](glm::vec3 p, glm::vec3) { return Canvas(p); });
        for (Vertex& v : wall.vertices) v.normal = {side, 0, 0};
        AddCanvas(outside, inside, wall);
    }
    // The closed back and the front with its doorway, between the ground and the roof's line.
    for (float y : {kBack, kFront}) {
        const float facing = y == kBack ? 1.0f : -1.0f;
        for (float side : {-1.0f, 1.0f}) {
            // The back's halves start at the centre and close it; the front's start 3.2 out, which
            // leaves a doorway 6.4 wide.
            const float from = y == kBack ? 0 : 3.2f;
            Mesh end = Grid(
                4, 4,
                [&](float u, float v) {
                    const float x = side * glm::mix(from, kHalfWidth, u);
                    return glm::vec3(x, y, glm::mix(kGround, RoofHeight(x, y), v));
                },
                Material{});
            end.Repaint([](glm::vec3 p, glm::vec3) { return Canvas(p); });
            for (Vertex& v : end.vertices) v.normal = {0, facing, 0};
            AddCanvas(outside, inside, end);
        }
        if (y == kFront) {
            Mesh lintel = Grid(
                2, 2,
                [&](float u, float v) {
                    // The lintel spans exactly the gap between the front's halves, so its 3.2 must
                    // match theirs. It hangs 3.2 below the roof's line: at x 0 from 13 down to
                    // 9.8.
                    const float x = glm::mix(-3.2f, 3.2f, u), top = RoofHeight(x, y);
                    return glm::vec3(x, y, glm::mix(top - 3.2f, top, v));
                },
                Material{});
            lintel.Repaint([](glm::vec3 p, glm::vec3) { return Canvas(p); });
            for (Vertex& v : lintel.vertices) v.normal = {0, -1, 0};
            AddCanvas(outside, inside, lintel);
        }
    }
    // The emblem on each side of the roof.
    for (float side : {-1.0f, 1.0f})
        outside.Append(HeartBadge(2.4f).Transform(Translation({side * 5, 1, RoofHeight(side * 5, 1) + 0.1f}) *
                                                  Facing({side, 0, 1}, {-side, 0, 1})));
    // The badges went straight into the outer layer without AddCanvas, so they have no darker
    // inner copy.
    outside.Append(inside);
    return Named("Tent", std::move(outside));
}

Mesh TentPoles() {
    const Material wood = Plastic(0x9a5c33);
    Mesh poles;
    for (float y : {kFront, kBack}) poles.Append(Rod({0, y, kGround}, {0, y, kRidge + 0.3f}, 0.22f, wood, 8));
    // These stand at the y values where RoofHeight has no sag along the tent, 0.2 inside the
    // walls.
    for (float y : {kFront, 1.0f, kBack})
        for (float side : {-1.0f, 1.0f})
            poles.Append(
                Rod({side * (kHalfWidth - 0.2f), y, kGround}, {side * (kHalfWidth - 0.2f), y, kEave}, 0.16f, wood, 6));
    poles.Append(Rod({0, kFront, kRidge - 0.1f}, {0, kBack, kRidge - 0.1f}, 0.18f, wood, 6));
    // Rolled door flaps over the doorway.
    for (float side : {-1.0f, 1.0f})
        poles.Append(Rod({side * 0.2f, kFront - 0.3f, RoofHeight(0, kFront) - 0.4f},
                         {side * 3.2f, kFront - 0.3f, RoofHeight(3.2f, kFront) - 0.4f}, 0.4f, Cloth(0x7d874f), 10));
    return Named("TentPoles", std::move(poles));
}

Mesh Ground() {
    // The sand lies 0.05 below kGround, so that it does not share a plane with the tent's floor
    // and flicker through it.
    Mesh ground = Grid(
        28, 28, [](float u, float v) { return glm::vec3((u - 0.5f) * 140, (v - 0.5f) * 140 + 20, kGround - 0.05f); },
        Material{});
    ground.Repaint([](glm::vec3 p, glm::vec3) {
        const float n = ValueNoise(p * 0.08f) * 0.5f + 0.5f;
        // The colour is replaced on the next line, so this one only supplies the cloth's other
        // properties.
        Material sand = Cloth(0xd8b77e);
        sand.colour = glm::mix(Hex(0xc9a46a), Hex(0xe2c48e), n);
        return sand;
    });
    // Low dunes far off, so that the intro's wide view has a skyline.
    for (int k = 0; k < 9; ++k) {
        // Nine steps of 0.7 make 6.3, about a full turn, so the dunes ring the ground's centre at
        // y 20 evenly. The hash's second argument gives distance, width and height their own
        // values.
        const float a = float(k) * 0.7f + 0.3f, r = 55 + 8 * LatticeHash(k, 4, 0);
        // Centres sit 2 below the ground, so just the upper part of a dune shows.
        const glm::vec3 at(r * std::cos(a), 20 + r * std::sin(a), kGround - 2);
        ground.Append(Ball(at, {14 + 6 * LatticeHash(k, 5, 0), 9, 5 + 3 * LatticeHash(k, 6, 0)},
                           Cloth(k % 2 ? 0xd8b77e : 0xcfa86e), 10));
    }
    return Named("Ground", std::move(ground));
}

Mesh TentFloor() {
    // Kept 0.1 short of the canvas on all sides, so the sheet's edge does not poke through the
    // walls.
    Mesh floor = Grid(
        8, 12,
        [](float u, float v) {
            return glm::vec3((u - 0.5f) * 2 * (kHalfWidth - 0.1f), glm::mix(kFront + 0.1f, kBack - 0.1f, v), kGround);
        },
        Material{});
    floor.Repaint([](glm::vec3 p, glm::vec3) {
        Material sheet = Cloth(0x6f7d45);
        sheet.colour *= 0.92f + 0.1f * ValueNoise(p * 0.4f);
        return sheet;
    });
    return Named("TentFloor", std::move(floor));
}

}  // namespace

std::vector<Mesh> FieldTent() { return {Ground(), TentFloor(), TentCanvas(), TentPoles()}; }

std::vector<Mesh> FieldCot() {
    const Material canvas = Cloth(0x6f8450), wood = Plastic(0xc48650), steel = Steel(0xa9b4bc);
    // The top comes to -1.25 + 0.28 = -0.97, the height of the patient's back above which the root
    // lies at the origin.
    Mesh cot = RoundedBox({0, -0.9f, -1.25f}, {3, 9.4f, 0.28f}, 0.25f, canvas);
    cot.Append(RoundedBox({0, 6.7f, -0.85f}, {1.7f, 1.4f, 0.36f}, 0.34f, Cloth(0xf2ecdc)));
    for (float side : {-1.0f, 1.0f})
        cot.Append(Rod({side * 3.1f, -10.4f, -1.35f}, {side * 3.1f, 8.6f, -1.35f}, 0.14f, wood, 8));
    for (float y : {-8.5f, -0.5f, 7.3f})
        for (float side : {-1.0f, 1.0f}) {
            // This rod and the next swap ends in y, so they cross halfway down as an X and both
            // reach the ground.
            cot.Append(Rod({side * 3.0f, y - 0.9f, -1.4f}, {side * 3.0f, y + 0.9f, kGround}, 0.1f, steel, 6));
            cot.Append(Rod({side * 3.0f, y + 0.9f, -1.4f}, {side * 3.0f, y - 0.9f, kGround}, 0.1f, steel, 6));
        }
    std::vector<Mesh> meshes{Named("Cot", std::move(cot))};
    for (Mesh& blanket : LegBlanket(Cloth(0xb8a27a), Cloth(0xf2ecdc))) meshes.push_back(std::move(blanket));
    return meshes;
}

std::vector<Mesh> FieldProps() {
    const Material light = Plastic(0xc48650), dark = Plastic(0x9a5c33);
    Mesh crates;
    // Centre in xyz, half size in w. A crate on the ground needs z at kGround + w; the third
    // stands on the first, whose top is at 2.4, hence 2.4 + 0.9 = 3.3. Change a size and its
    // height must change too.
    const glm::vec4 stacks[] = {{6.5f, 6, kGround + 1.2f, 1.2f},
                                {6.6f, 3.4f, kGround + 1.0f, 1.0f},
                                {6.4f, 5.8f, kGround + 3.3f, 0.9f},
                                {-6.8f, -6, kGround + 1.3f, 1.3f},
                                {-6.5f, 9, kGround + 1.1f, 1.1f}};
    for (const glm::vec4& c : stacks) {
        crates.Append(Block(glm::vec3(c), glm::vec3(c.w), 0.08f, light));
        // The dark bands stand out 0.04 past the crate's sides, or they would be hidden in its
        // faces.
        for (float z : {-0.7f, 0.7f})
            crates.Append(
                Block(glm::vec3(c) + glm::vec3(0, 0, z * c.w), {c.w + 0.04f, c.w + 0.04f, 0.1f}, 0.05f, dark));
    }
    Mesh sandbags;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 9; ++k) {
            // Odd rows shift by 1.15, half the spacing of 2.3, so bags lie over the joints of the
            // row below.
            const float y = -11 + float(k) * 2.3f + (row % 2) * 1.15f;
            sandbags.Append(Ball({-12.2f, y, kGround + 0.45f + float(row) * 0.8f}, {0.9f, 1.2f, 0.45f},
                                 Cloth(row % 2 ? 0xd9c28f : 0xcdb47f), 6));
        }
    Mesh supplies = Block({-6.2f, 2.5f, kGround + 0.7f}, {1.4f, 0.9f, 0.7f}, 0.2f, Plastic(0xf4f0e6));
    supplies.Append(Block({-6.2f, 2.5f, kGround + 1.42f}, {0.5f, 0.5f, 0.03f}, 0.02f, Plastic(0x45b049)));
    supplies.Append(Cylinder(0.8f, 0, 2.4f, Plastic(0x4f6b3a), 0.15f, 12)
                        .Transform(Translation({-5.8f, -1.5f, kGround}) * RotationX(90)));
    // The step of 0.5 is twice the half height of 0.25, so the bundles touch without overlapping.
    for (int k = 0; k < 3; ++k)
        supplies.Append(Block({7, -6 + float(k) * 0.1f, kGround + 0.3f + float(k) * 0.5f}, {1.6f, 1.1f, 0.25f}, 0.2f,
                              Cloth(k % 2 ? 0xb8a27a : 0xa48f68)));
    // RoofHeight gives about 7.73 at this spot, so a cord starting at z 8 reaches the canvas
    // without a gap.
    Mesh lantern = Rod({4.5f, 11, 8}, {4.5f, 11, 6.4f}, 0.04f, Steel(0x55606a), 4);
    lantern.Append(Cylinder(0.45f, -0.6f, 0.6f, Glowing(0xffd27a), 0.1f, 10)
                       .Transform(Translation({4.5f, 11, 5.8f}) * RotationX(90)));
    // The cap starts at 0.6, where the glowing body ends, and must keep the same transform to stay
    // in line with it.
    lantern.Append(Cylinder(0.55f, 0.6f, 0.8f, Plastic(0x3b4a3a), 0.05f, 10)
                       .Transform(Translation({4.5f, 11, 5.8f}) * RotationX(90)));
    return {Named("Crates", std::move(crates)), Named("Sandbags", std::move(sandbags)),
            Named("Supplies", std::move(supplies)), Named("Lantern", std::move(lantern))};
}

}  // namespace art::sets
