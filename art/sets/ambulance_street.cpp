/*
 * Builds the street around the ambulance as four meshes: buildings, pavements, trees and street
 * lamps. Window, Roof and Tree make the repeated parts, and Street gathers the finished results.
 * Distances across the road start from kKerb and heights from kRoad or kPavement, so the pieces
 * keep together when one of these changes. The hospital and the lamps stand on the -x side, the
 * houses and trees on the +x side. Variation comes from hashing loop indices, so no random state
 * is carried between calls.
 */
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/sets/ambulance_parts.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

constexpr float kKerb = 15.5f, kPavement = kRoad + 0.6f;

// A window on a wall facing `out`: glass in a white frame with a cross bar and a sill.
Mesh Window(glm::vec3 centre, glm::vec3 out, glm::vec2 half, int glass = 0x8fd3f0) {
    // The wall direction must be a horizontal unit vector, since the layer offsets are multiples
    // of it and up is fixed to z. The frame lies at 0, the glass at 0.04 and the bars at 0.08, so
    // the nearer layers cover those behind without flickering.
    const glm::vec3 up(0, 0, 1);
    Mesh window = Panel(centre, out, up, half + 0.3f, Plastic(0xfbfcfd));
    window.Append(Panel(centre + out * 0.04f, out, up, half, Plastic(glass)));
    window.Append(Panel(centre + out * 0.08f, out, up, {0.12f, half.y}, Plastic(0xfbfcfd)));
    window.Append(Panel(centre + out * 0.08f, out, up, {half.x, 0.1f}, Plastic(0xfbfcfd)));
    const glm::vec3 sill = centre + out * 0.3f - up * (half.y + 0.3f);
    window.Append(Panel(sill, up, out, {half.x + 0.45f, 0.3f}, Plastic(0xeef2f5)));
    window.Append(Panel(sill + out * 0.3f - up * 0.12f, out, up, {half.x + 0.45f, 0.12f}, Plastic(0xdfe5ea)));
    return window;
}

// A pitched roof along y over a house of the given half size, its ridge `rise` above the eaves.
Mesh Roof(glm::vec3 eaves, glm::vec2 half, float rise, const Material& material) {
    Mesh roof;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 low = eaves + glm::vec3(side * half.x, 0, 0), ridge = eaves + glm::vec3(0, 0, rise);
        const glm::vec3 centre = (low + ridge) * 0.5f, slope = glm::normalize(ridge - low);
        // For side 1 this vector already points up and out, but for side -1 it points down and in,
        // so the next line flips it by the sign of its z.
        const glm::vec3 out = glm::normalize(glm::cross(slope, glm::vec3(0, side, 0))) * -side;
        roof.Append(Panel(centre, glm::dot(out, glm::vec3(0, 0, 1)) > 0 ? out : -out, slope,
                          {half.y, glm::distance(low, ridge) * 0.5f + 0.3f}, material));
    }
    // The gable ends, in the walls' colour.
    for (float end : {-1.0f, 1.0f}) {
        Mesh gable;
        // At 0.96 of the roof's half length the gables sit just outside the house's end wall yet
        // under the roof's overhang: 11.8 * 0.96 = 11.33 against a wall at 11.
        const glm::vec3 y(0, end * half.y * 0.96f, 0);
        gable.vertices = {{eaves + y + glm::vec3(-half.x, 0, 0), {0, end, 0}, material},
                          {eaves + y + glm::vec3(half.x, 0, 0), {0, end, 0}, material},
                          {eaves + y + glm::vec3(0, 0, rise), {0, end, 0}, material}};
        gable.indices = {0, 1, 2};
        roof.Append(gable.FaceAlongNormals());
    }
    return roof;
}

// A tree of three overlapping crowns in two greens on a trunk.
Mesh Tree(glm::vec3 foot, float size, int seed) {
    Mesh tree = Rod(foot, foot + glm::vec3(0, 0, 6 * size), 0.45f * size, Plastic(0x8a5430), 6);
    const int greens[] = {0x45b049, 0x5cc45a, 0x3f9e44};
    for (int k = 0; k < 3; ++k) {
        // A step of 2.1 radians is about a third of a turn, which spreads the crowns round the
        // trunk; the seed turns the whole group and shifts the colours. It must not be negative,
        // or (k + seed) % 3 could index before the start of greens.
        const float a = float(k) * 2.1f + float(seed), r = 1.4f * size;
        const glm::vec3 at = foot + glm::vec3(r * std::cos(a) * 0.8f, r * std::sin(a) * 0.8f, (7.8f + k) * size);
        tree.Append(
            Ball(at, glm::vec3(2.5f, 2.5f, 2.7f) * size * (1 - 0.12f * float(k)), Plastic(greens[(k + seed) % 3]), 8));
    }
    return tree;
}

// The hospital's front on the screen's right of the car, with rows of windows and a canopy over its doors.
Mesh Hospital() {
    const float x = -kKerb - 14, depth = 8;
    Mesh building = Block({x - depth, 0, kPavement + 17}, {depth, 40, 17}, 0.4f, Plastic(0xf2e6d0));
    building.Append(Block({x - depth, 0, kPavement + 34.6f}, {depth + 0.4f, 40.4f, 0.6f}, 0.3f, Plastic(0xdfc9a8)));
    for (int floor = 0; floor < 3; ++floor)
        for (int k = 0; k < 8; ++k) {
            const float y = -35 + float(k) * 10, z = kPavement + 10 + float(floor) * 8;
            // Leaves out the ground-floor windows at y -5 and 5, where the teal band and the
            // canopy go.
            if (floor == 0 && std::abs(y) < 8) continue;
            building.Append(Window({x + 0.05f, y, z}, {1, 0, 0}, {2.2f, 2.0f}));
        }
    // Glass doors in a steel frame, and a band for the name over the canopy.
    building.Append(Block({x + 0.1f, 0, kPavement + 4}, {0.1f, 5, 4}, 0.1f, Plastic(0xb0b8bf)));
    for (float y : {-2.45f, 2.45f})
        building.Append(Panel({x + 0.25f, y, kPavement + 3.9f}, {1, 0, 0}, {0, 0, 1}, {2.3f, 3.7f}, Plastic(0x5fb7d8)));
    building.Append(Block({x + 0.3f, 0, kPavement + 10.6f}, {0.3f, 7, 1}, 0.2f, Plastic(0x16a39b)));
    for (float y : {-10.5f, 10.5f}) {
        building.Append(Block({x + 2, y, kPavement + 0.8f}, {1.4f, 2.6f, 0.8f}, 0.2f, Plastic(0xc48650)));
        building.Append(Ball({x + 2, y, kPavement + 2.1f}, {1.5f, 2.6f, 1.1f}, Plastic(0x5cc45a), 8));
    }
    building.Append(Block({x + 5, 0, kPavement + 8.6f}, {5.2f, 7.5f, 0.4f}, 0.3f, Plastic(0x16a39b)));
    for (float y : {-6.5f, 6.5f})
        building.Append(Rod({x + 9.6f, y, kPavement}, {x + 9.6f, y, kPavement + 8.4f}, 0.25f, Steel(), 8));
    building.Append(
        HeartBadge(3.2f).Transform(Translation({x + 0.2f, 0, kPavement + 14}) * Facing({1, 0, 0}, {0, 0, 1})));
    // Houses across the road.
    for (int k = 0; k < 4; ++k) {
        // Houses are 22 long and 26 apart, leaving 4 between walls. The hashed value is the full
        // height, so the block's centre and half height both use high / 2 and its foot stays on
        // the pavement.
        const float y = -45 + float(k) * 26, high = 12 + 6 * LatticeHash(k, 1, 1);
        const int colours[] = {0xffd6a0, 0xc7e3f2, 0xf6c4c4, 0xd8ecc4};
        building.Append(Block({kKerb + 20, y, kPavement + high / 2}, {8, 11, high / 2}, 0.4f, Plastic(colours[k])));
        building.Append(
            Roof({kKerb + 20, y, kPavement + high}, {8.9f, 11.8f}, 5, Plastic(k % 2 ? 0xc4603c : 0x9a5c33)));
        for (float wy : {y - 6, y + 6})
            for (float level : {0.35f, 0.72f})
                building.Append(Window({kKerb + 11.95f, wy, kPavement + high * level}, {-1, 0, 0}, {1.6f, 1.5f}));
        // The test gives the lighter blue to one door only: k = 3 gives (3 + 2) % 4 = 1, and
        // colours[1] is 0xc7e3f2.
        building.Append(Panel({kKerb + 11.95f, y, kPavement + 2.4f}, {-1, 0, 0}, {0, 0, 1}, {1.3f, 2.4f},
                              Plastic(colours[(k + 2) % 4] == 0xc7e3f2 ? 0x4f94cf : 0x3f66b8)));
        building.Append(Ball({kKerb + 10.8f, y + 3, kPavement + 0.9f}, {1.2f, 1.6f, 1.1f}, Plastic(0x45b049), 7));
    }
    return Named("Buildings", std::move(building));
}

Mesh Pavement() {
    Mesh pavement;
    for (float side : {-1.0f, 1.0f}) {
        // The slab's top is kRoad + 0.6, which equals kPavement, the level the trees, lamps and
        // houses stand on. The kerb's top is 0.1 higher.
        pavement.Append(Block({side * (kKerb + 6), 0, kRoad + 0.3f}, {6, 200, 0.3f}, 0.15f, Plastic(0xd3d8dc)));
        pavement.Append(Block({side * kKerb, 0, kRoad + 0.35f}, {0.4f, 200, 0.35f}, 0.15f, Plastic(0xb0b8bf)));
    }
    // Joints across the pavements.
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 40; ++k)
            pavement.Append(Panel({side * (kKerb + 6), -78 + float(k) * 4, kRoad + 0.61f}, {0, 0, 1}, {1, 0, 0},
                                  {0.06f, 6}, Plastic(0xbfc6cc)));
    // The grass runs under the whole road, 0.05 lower, so the two surfaces never share a height.
    Mesh grass = Grid(
        2, 2, [](float u, float v) { return glm::vec3((u - 0.5f) * 300, (v - 0.5f) * 400, kRoad - 0.05f); },
        Cloth(0x9fd36a));
    return Named("Pavement", std::move(pavement.Append(grass)));
}

Mesh Trees() {
    Mesh trees;
    for (int k = 0; k < 7; ++k) {
        const float y = -60 + float(k) * 20 + 4 * LatticeHash(k, 2, 2), x = kKerb + 6;
        trees.Append(Tree({x, y, kPavement}, 1 + 0.15f * LatticeHash(k, 3, 3), k));
    }
    return Named("Trees", std::move(trees));
}

Mesh StreetLamps() {
    Mesh lamps;
    for (int k = 0; k < 4; ++k) {
        // Lamps at y -50, -18, 14 and 46 miss the hospital's canopy, which spans -7.5 to 7.5. The
        // arm reaches towards +x and carries the light from the post at x -17.5 to -14.1, over the
        // road's edge.
        const float y = -50 + float(k) * 32, x = -kKerb - 2;
        lamps.Append(Rod({x, y, kPavement}, {x, y, kPavement + 14}, 0.3f, Plastic(0x3b566b), 6));
        lamps.Append(Rod({x, y, kPavement + 14}, {x + 3, y, kPavement + 14.5f}, 0.22f, Plastic(0x3b566b), 6));
        lamps.Append(Block({x + 3.4f, y, kPavement + 14.2f}, {1, 0.6f, 0.3f}, 0.2f, Glowing(0xfff4dc)));
    }
    return Named("StreetLamps", std::move(lamps));
}

}  // namespace

std::vector<Mesh> Street() { return {Hospital(), Pavement(), Trees(), StreetLamps()}; }

}  // namespace art::sets
