#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/sets/ambulance_parts.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

constexpr float kKerb = 15.5f, kPavement = kRoad + 0.6f;

// The hospital's front on the screen's right of the car, with rows of windows and a canopy over its doors.
Mesh Hospital() {
    const float x = -kKerb - 14, depth = 8;
    Mesh building = Block({x - depth, 0, kPavement + 17}, {depth, 40, 17}, 0.4f, Plastic(0xf2e6d0));
    building.Append(Block({x - depth, 0, kPavement + 34.6f}, {depth + 0.4f, 40.4f, 0.6f}, 0.3f, Plastic(0xdfc9a8)));
    for (int floor = 0; floor < 3; ++floor)
        for (int k = 0; k < 8; ++k) {
            const float y = -35 + float(k) * 10, z = kPavement + 10 + float(floor) * 8;
            if (floor == 0 && std::abs(y) < 8) continue;
            building.Append(Panel({x + 0.05f, y, z}, {1, 0, 0}, {0, 0, 1}, {2.4f, 2.2f}, Plastic(0x8fd3f0)));
        }
    building.Append(Block({x + 0.1f, 0, kPavement + 4}, {0.1f, 5, 4}, 0.1f, Plastic(0x27586a)));
    building.Append(Block({x + 5, 0, kPavement + 8.6f}, {5.2f, 7.5f, 0.4f}, 0.3f, Plastic(0x16a39b)));
    for (float y : {-6.5f, 6.5f})
        building.Append(Rod({x + 9.6f, y, kPavement}, {x + 9.6f, y, kPavement + 8.4f}, 0.25f, Steel(), 8));
    building.Append(
        HeartBadge(3.2f).Transform(Translation({x + 0.2f, 0, kPavement + 14}) * Facing({1, 0, 0}, {0, 0, 1})));
    // Houses across the road.
    for (int k = 0; k < 4; ++k) {
        const float y = -45 + float(k) * 26, high = 12 + 6 * LatticeHash(k, 1, 1);
        const int colours[] = {0xffd6a0, 0xc7e3f2, 0xf6c4c4, 0xd8ecc4};
        building.Append(Block({kKerb + 20, y, kPavement + high / 2}, {8, 11, high / 2}, 0.4f, Plastic(colours[k])));
        building.Append(Block({kKerb + 20, y, kPavement + high + 0.4f}, {8.6f, 11.6f, 0.5f}, 0.3f, Plastic(0xc48650)));
        for (float wy : {y - 5, y + 5})
            building.Append(
                Block({kKerb + 11.95f, wy, kPavement + high * 0.6f}, {0.1f, 2, 1.8f}, 0.1f, Plastic(0x8fd3f0)));
    }
    return Named("Buildings", std::move(building));
}

Mesh Pavement() {
    Mesh pavement;
    for (float side : {-1.0f, 1.0f}) {
        pavement.Append(Block({side * (kKerb + 6), 0, kRoad + 0.3f}, {6, 200, 0.3f}, 0.15f, Plastic(0xd3d8dc)));
        pavement.Append(Block({side * kKerb, 0, kRoad + 0.35f}, {0.4f, 200, 0.35f}, 0.15f, Plastic(0xb0b8bf)));
    }
    Mesh grass = Grid(
        2, 2, [](float u, float v) { return glm::vec3((u - 0.5f) * 300, (v - 0.5f) * 400, kRoad - 0.05f); },
        Cloth(0x9fd36a));
    return Named("Pavement", std::move(pavement.Append(grass)));
}

Mesh Trees() {
    Mesh trees;
    for (int k = 0; k < 7; ++k) {
        const float y = -60 + float(k) * 20 + 4 * LatticeHash(k, 2, 2), x = kKerb + 6;
        trees.Append(Rod({x, y, kPavement}, {x, y, kPavement + 6}, 0.5f, Plastic(0x9a5c33), 6));
        trees.Append(Ball({x, y, kPavement + 8.5f}, {3.4f, 3.4f, 3.8f}, Plastic(k % 2 ? 0x45b049 : 0x5cc45a), 10));
    }
    return Named("Trees", std::move(trees));
}

Mesh StreetLamps() {
    Mesh lamps;
    for (int k = 0; k < 4; ++k) {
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
