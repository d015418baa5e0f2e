// The room around the table: the trolley, the cabinets, the lamp, the door, the floor and the walls.
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/sets/operating_room_props.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// The tray poles and the drip stand are built down to z -8 with numbers of their own, so a change
// of floor height has to be made there too.
constexpr float kFloor = -8, kWallTop = 14;
constexpr glm::vec2 kRoomLow{-15.75f, -14.7f}, kRoomHigh{15.75f, 24.9f};

Mesh Trolley() {
    // With z 0 here, the z offsets added below are plain room heights.
    const glm::vec3 at(7.6f, -3.5f, 0);
    const Material steel = Steel(), top = Steel(0xc2cfda);
    Mesh trolley = Block(at + glm::vec3(0, 0, -1.75f), {1.6f, 2.4f, 0.12f}, 0.08f, top);
    trolley.Append(Block(at + glm::vec3(0, 0, -5.6f), {1.5f, 2.3f, 0.1f}, 0.07f, top));
    for (float x : {-1.4f, 1.4f})
        for (float y : {-2.2f, 2.2f}) {
            // The legs stop at -7.45, inside the castors, which are centred at -7.72 with radius
            // 0.26 and so reach -7.98, just above the floor.
            trolley.Append(Rod(at + glm::vec3(x, y, -1.7f), at + glm::vec3(x, y, -7.45f), 0.08f, steel, 5));
            trolley.Append(Ball(at + glm::vec3(x, y, -7.72f), glm::vec3(0.26f), Plastic(0x2b3f52), 6));
        }
    // Each sheet is 0.09 thick and lies 0.09 above the last, so they touch without overlapping;
    // the small shift in y lets the edges show.
    for (int k = 0; k < 3; ++k)
        trolley.Append(Block(at + glm::vec3(-0.3f, -1 + float(k) * 0.05f, -1.55f + float(k) * 0.09f),
                             {0.9f, 0.8f, 0.045f}, 0.04f, Cloth(k == 2 ? 0x4fbf9a : 0x3fa888)));
    Mesh dish = Lathe({{0, 0}, {0.45f, 0}, {0.7f, 0.12f}, {0.78f, 0.3f}, {0.74f, 0.32f}, {0.62f, 0.16f}, {0, 0.08f}},
                      Steel(0xf0f5fa), 10);
    // The scaling acts first, on the dish's own z, which the turn about x then lays along the
    // room's y. The dish becomes an oval, 0.78 by about 0.47 in half width, with its base on the
    // top plate at z -1.63.
    trolley.Append(
        dish.Transform(Translation(at + glm::vec3(0.4f, 1.2f, -1.63f)) * RotationX(90) * Scaling({1, 1, 0.6f})));
    trolley.Append(Block(at + glm::vec3(0.2f, 0, -5.1f), {0.9f, 1.4f, 0.42f}, 0.06f, Plastic(0x8fd3f0)));
    return Named("InstrumentTrolley", std::move(trolley));
}

// Tall cabinets with glass doors along the wall behind the head, and a counter along the monitor's side.
Mesh Cabinets() {
    const Material body = Plastic(0xdfe9ef), door = Plastic(0x9fc0d6), steel = Steel();
    const Material glass{Hex(0xc4e2f0), 0.85f, 0.6f};
    Mesh cabinets;
    for (int k = 0; k < 3; ++k) {
        // The centres are 5.6 apart and the bodies 5.2 wide, which leaves gaps of 0.4. Setting y
        // back from the wall by the half depth of 1.2 puts the backs exactly on it. The doors face
        // -y, into the room.
        const float x = -7 + float(k) * 5.6f, y = kRoomHigh.y - 1.2f;
        cabinets.Append(Block({x, y, -1.5f}, {2.6f, 1.2f, 6.5f}, 0.15f, body));
        cabinets.Append(Block({x, y - 1.22f, 1.5f}, {2.4f, 0.06f, 3.1f}, 0.05f, glass));
        cabinets.Append(Block({x, y - 1.22f, -4.6f}, {2.4f, 0.06f, 2.5f}, 0.05f, door));
        cabinets.Append(Block({x, y - 1.3f, -2.5f}, {0.5f, 0.05f, 0.06f}, 0.04f, steel));
    }
    const float x = kRoomLow.x + 1.4f;
    cabinets.Append(Block({x, 8.4f, -4.4f}, {1.4f, 8.2f, 3.6f}, 0.12f, body));
    for (int k = 0; k < 3; ++k) {
        const float y = 3 + float(k) * 5.4f;
        // Panel has no thickness, so it is held 0.02 in front of the counter's face at x + 1.4; at
        // the same depth the two surfaces would flicker. Its first half size runs along y here and
        // the second along z.
        cabinets.Append(Panel({x + 1.42f, y, -4.9f}, {1, 0, 0}, {0, 0, 1}, {2.5f, 2.9f}, door));
    }
    cabinets.Append(Block({x + 0.1f, 8.4f, -0.68f}, {1.6f, 8.4f, 0.14f}, 0.1f, Plastic(0xf4f8fa)));
    return Named("Cabinets", std::move(cabinets));
}

// The theatre lamp on its arm, lit from inside, turned towards the table.
Mesh Lamp() {
    Mesh head = Lathe({{0, 0.5f}, {1.1f, 0.45f}, {1.9f, 0.2f}, {2.25f, -0.15f}, {2.2f, -0.3f}}, Plastic(0xeef3f6), 16);
    head.Append(Lathe({{2.1f, -0.3f}, {1.5f, -0.22f}, {0.9f, -0.2f}, {0, -0.2f}}, Glowing(0xfff4dc), 16));
    head.Append(Cylinder(0.3f, -0.45f, -0.15f, Plastic(0x3b566b), 0.06f, 10));
    // Read from right to left: the head is tilted by 12 degrees and turned by -25 in its own
    // frame, then its y axis is stood up along z, and last it is moved into place. The arm is
    // appended after this because its points are already room coordinates; moving the lamp means
    // changing both.
    head.Transform(Translation({-6.5f, 5, 9.6f}) * RotationX(90) * RotationZ(-25) * RotationX(12));
    const Material arm = Plastic(0xe4edf2);
    head.Append(Tube(Smoothed({{-5.6f, 5.2f, kWallTop, 0.18f},
                               {-5.6f, 5.2f, 12.2f, 0.16f},
                               {-6.0f, 5.1f, 11.2f, 0.14f},
                               {-6.3f, 5, 10.3f, 0.12f}},
                              3),
                     arm, {.sides = 8}));
    return Named("Lamp", std::move(head));
}

// Swing doors with round windows in the wall beside the monitor.
Mesh Door() {
    const float x = kRoomHigh.x - 0.1f, y = 12;
    Mesh door = Block({x, y, -1.6f}, {0.2f, 4.4f, 6.6f}, 0.12f, Plastic(0xcfdde6));
    for (float side : {-1.0f, 1.0f}) {
        // The leaves are centred at y 10 and 14 with a half width of 1.9, so a slit of 0.2 stays
        // open at y 12. Subtracting side * 1.5 puts the steel plates at 11.5 and 12.5, on either
        // side of that slit.
        const float centre = y + side * 2.0f;
        door.Append(Block({x - 0.22f, centre, -2.2f}, {0.08f, 1.9f, 5.7f}, 0.08f, Plastic(0x4f94cf)));
        Mesh window = Cylinder(0.75f, 0, 0.05f, Plastic(0xd8f0ff), 0.02f, 12);
        // The turn about z sends the cylinder's y axis to -x, so the window grows out of the
        // leaf's face at x - 0.3 into the room.
        door.Append(window.Transform(Translation({x - 0.3f, centre, 0.4f}) * RotationZ(90)));
        door.Append(Panel({x - 0.31f, centre - side * 1.5f, -2.4f}, {-1, 0, 0}, {0, 0, 1}, {0.1f, 0.8f}, Steel()));
    }
    return Named("Door", std::move(door));
}

// A light box with two films over the counter, and a clock above the doors.
Mesh WallDecor() {
    // The box has its back on the wall and its front at x + 0.12. The lit panel, the films and
    // their stripes follow at 0.13, 0.15 and 0.17, each in front of the last so that none is
    // hidden.
    const float x = kRoomLow.x + 0.12f;
    Mesh decor = Block({x, 8.4f, 3.2f}, {0.12f, 3.6f, 2.2f}, 0.08f, Plastic(0xdfe9ef));
    decor.Append(Panel({x + 0.13f, 8.4f, 3.2f}, {1, 0, 0}, {0, 0, 1}, {3.3f, 1.9f}, Glowing(0xdff3ff)));
    for (float y : {6.8f, 10.0f}) {
        decor.Append(Panel({x + 0.15f, y, 3.2f}, {1, 0, 0}, {0, 0, 1}, {1.4f, 1.7f}, Glowing(0x3a5566)));
        for (int k = 0; k < 4; ++k) {
            const float z = 4.2f - float(k) * 0.55f;
            decor.Append(
                Panel({x + 0.17f, y, z}, {1, 0, 0}, {0, 0, 1}, {0.9f - float(k) * 0.08f, 0.06f}, Glowing(0xc9e2ee)));
        }
    }
    const glm::vec3 clock(kRoomHigh.x - 0.12f, 12, 7.6f);
    decor.Append(Cylinder(1.1f, 0, 0.15f, Plastic(0xf8fafb), 0.06f, 16).Transform(Translation(clock) * RotationZ(90)));
    // The clock's face ends 0.15 from its base and the hands stand at 0.2, clear of it. This hand
    // points up along z, the next one along -y.
    decor.Append(Panel(clock + glm::vec3(-0.2f, 0, 0.3f), {-1, 0, 0}, {0, 0, 1}, {0.05f, 0.5f}, Plastic(0x26323f)));
    decor.Append(Panel(clock + glm::vec3(-0.2f, -0.25f, 0), {-1, 0, 0}, {0, 1, 0}, {0.05f, 0.35f}, Plastic(0x26323f)));
    return Named("WallDecor", std::move(decor));
}

Mesh Walls() {
    // Each band starts where the one before it ends, so the tops must be listed in rising order:
    // -7.5, -3.6, -3 and 14.
    return Named("Walls", RoomWalls(kRoomLow, kRoomHigh, kFloor,
                                    {{kFloor + 0.5f, Plastic(0xf4f8fa)},
                                     {-3.6f, Plastic(0x9fc0d6)},
                                     {-3.0f, Plastic(0x4fd6c4)},
                                     {kWallTop, Cloth(0xe6eff3)}}));
}

Mesh Floor() {
    const auto paint = [](int column, int row, glm::vec3 p) {
        // Neighbouring tiles differ in the parity of column + row, which gives the checkerboard.
        // The hash takes only the column and row, so all corners of a tile get the same shade.
        const float checker = (column + row) & 1 ? 1.0f : 0.0f;
        Material tile{glm::mix(Hex(0x4a80ac), Hex(0x568cb8), checker) * (0.96f + 0.08f * LatticeHash(column, row, 0)),
                      0.4f, 0.05f};
        // The floor darkens away from (0, 2), down to 0.55 of its colour. The factor 1.3 makes the
        // bright area an oval: darkening starts at about 6.9 along x but at 9 along y. It depends
        // on the vertex, so it can vary within a tile.
        tile.colour *= glm::mix(1.0f, 0.55f, SmoothStep(9, 26, glm::length(glm::vec2(p.x * 1.3f, p.y - 2))));
        return tile;
    };
    return Named("Floor", TiledFloor(kRoomLow, kRoomHigh, kFloor, 2.1f, Cloth(0x2f5878), paint));
}

}  // namespace

std::vector<Mesh> RoomFurniture() { return {Trolley(), Cabinets(), Lamp(), Door(), WallDecor()}; }

std::vector<Mesh> RoomShell() { return {Floor(), Walls()}; }

}  // namespace art::sets
