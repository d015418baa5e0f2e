/*
 * Furnishes the inside of the ambulance around a patient lying at the origin: the room's shell,
 * stretcher, cupboards, bench and loose props. The builders work in final room coordinates, so no
 * placing step follows. AmbulanceInterior gathers the fixed meshes and the leg blanket, while
 * AmbulanceProps returns the hanging and standing things as meshes of their own, placed from the
 * constants in ambulance_parts.h. The left cabinet is measured from the wall at kInsideHigh.x, the
 * right one and the bench from the wall at kInsideLow.x.
 */
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/sets/ambulance_parts.h"
#include "art/sets/operating_room_table.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// The room's corners in x and y. The ceiling in AmbulanceBody ends at the same side walls and the
// same front wall, y 13.6, so the two must change together.
constexpr glm::vec2 kInsideLow{-9.4f, kCarRear + 0.3f}, kInsideHigh{9.4f, kCarFront - 0.4f};
constexpr float kCeiling = 10.5f;
const Material kCupboard = Plastic(0xeef3f6), kFront = Plastic(0x9fd8d0), kSteel = Steel();

Mesh Stretcher() {
    // The mattress top comes to -1.3 + 0.33 = -0.97, the same height as kCotTop in
    // battlefield.cpp. The patient's root stays at the origin, so raising the bed alone would push
    // it into the body.
    Mesh stretcher = RoundedBox({0, -1, -1.3f}, {3, 9.2f, 0.33f}, 0.3f, Cloth(0xff9078));
    stretcher.Append(RoundedBox({0, 6.7f, -0.85f}, {1.7f, 1.4f, 0.36f}, 0.34f, Cloth(0xf4f8fc)));
    stretcher.Append(Block({0, -1, -1.85f}, {3.1f, 9.3f, 0.18f}, 0.12f, kSteel));
    for (float side : {-1.0f, 1.0f}) {
        stretcher.Append(Rod({side * 3.3f, -9, -1.2f}, {side * 3.3f, 6, -1.2f}, 0.09f, kSteel, 6));
        for (float y : {-8.0f, 6.0f})
            stretcher.Append(Rod({side * 2.4f, y, -2}, {side * 2.4f, y, kCarFloor + 0.5f}, 0.14f, kSteel, 6));
    }
    stretcher.Append(Block({0, -1, kCarFloor + 0.3f}, {2.8f, 8, 0.3f}, 0.15f, Plastic(0x8fa6b8)));
    return Named("Stretcher", std::move(stretcher));
}

// What the camera sees beside and past the stretcher: grip squares and a teal line on the floor along each side,
// and on the partition to the cab an open shelf of coloured bins, a defibrillator and the oxygen outlets.
Mesh FloorGrip() {
    Mesh grip;
    const float z = kCarFloor + 0.02f;
    for (float side : {-1.0f, 1.0f}) {
        grip.Append(Panel({side * 3.75f, -1.5f, z}, {0, 0, 1}, {0, 1, 0}, {0.09f, 14}, Plastic(0x2a9db0)));
        for (int row = 0; row < 30; ++row)
            for (int column = 0; column < 4; ++column) {
                // Columns are 0.75 apart and odd rows shift by 0.37, about half a step, so the
                // pattern is staggered: row 0 starts at x 4.4, row 1 at 4.77. The (1, 1, 0) up
                // vector below stands each square on its corner.
                const float x = side * (4.4f + 0.75f * float(column) + 0.37f * float(row % 2));
                grip.Append(
                    Panel({x, -14.5f + 0.9f * float(row), z}, {0, 0, 1}, {1, 1, 0}, {0.16f, 0.16f}, Plastic(0x86a7ba)));
            }
    }
    return grip;
}

Mesh PartitionKit() {
    // The plane the kit backs onto, 0.05 into the room from the front wall. The shelf boards and
    // the defibrillator subtract their own half depth from it, so their backs lie exactly on it.
    const float wall = kInsideHigh.y - 0.05f;
    const glm::vec3 out(0, -1, 0), up(0, 0, 1);
    Mesh kit = Block({-3.4f, wall - 0.55f, -1.6f}, {2.3f, 0.55f, 0.12f}, 0.05f, kCupboard);  // the shelf
    kit.Append(Block({-3.4f, wall - 0.55f, -3.3f}, {2.3f, 0.55f, 0.12f}, 0.05f, kCupboard));
    const int bins[] = {0x4fd6c4, 0xffb52e, 0xff9078, 0x9be366, 0x5aa2f0, 0xffe27a};
    // k % 3 picks the column and k < 3 the upper board: k = 4 lands at x -3.4 on the lower one.
    // The bins' undersides, -1.47 and -3.17, clear the boards' tops by 0.01.
    for (int k = 0; k < 6; ++k)
        kit.Append(Block({-5.0f + float(k % 3) * 1.6f, wall - 0.5f, k < 3 ? -1.05f : -2.75f}, {0.65f, 0.42f, 0.42f},
                         0.08f, Plastic(bins[k])));
    const glm::vec3 defibrillator(3.3f, wall - 0.45f, -2.4f);
    kit.Append(Block(defibrillator, {1.1f, 0.45f, 0.85f}, 0.18f, Plastic(0xffb52e)));
    // The case is 0.45 deep from its centre, so the screen at -0.46 lies 0.01 in front of its face
    // and the pulse line at -0.47 another 0.01 in front of the screen. Without these steps the
    // layers would flicker.
    kit.Append(Panel(defibrillator + glm::vec3(-0.25f, -0.46f, 0.2f), out, up, {0.55f, 0.38f}, Glowing(0x0a1c2a)));
    kit.Append(Ribbon({{0.3f, 0.1f, 0, 0.035f},
                       {0.05f, 0.1f, 0, 0.035f},
                       {-0.05f, 0.3f, 0, 0.035f},
                       {-0.15f, -0.1f, 0, 0.035f},
                       {-0.25f, 0.1f, 0, 0.035f},
                       {-0.5f, 0.1f, 0, 0.035f}},
                      Glowing(0x5cff9a))
                   .Transform(Translation(defibrillator + glm::vec3(-0.25f, -0.47f, 0.2f)) * Facing(out, up)));
    kit.Append(
        HeartBadge(0.22f).Transform(Translation(defibrillator + glm::vec3(0.7f, -0.47f, 0.25f)) * Facing(out, up)));
    for (int k = 0; k < 2; ++k) {
        Mesh outlet = Cylinder(0.22f, 0, 0.14f, Plastic(k ? 0xf4f7fa : 0x45b049), 0.04f, 12);
        kit.Append(outlet.Transform(Translation({0.6f + float(k) * 0.7f, wall, -2.2f}) * RotationX(90)));
    }
    return kit;
}

Mesh Interior() {
    // The last height is the ceiling, so the numbers are the tops of the bands: the teal one fills
    // just the 0.4 between -1.2 and -0.8.
    Mesh inside = RoomWalls(kInsideLow, kInsideHigh, kCarFloor,
                            {{kCarFloor + 0.4f, Plastic(0x8fa6b8)},
                             {-1.2f, Plastic(0xdfe9ef)},
                             {-0.8f, Plastic(0x4fd6c4)},
                             {kCeiling, Plastic(0xf2f6f8)}},
                            0);
    Mesh floor = Grid(
        4, 8, [](float u, float v) { return glm::vec3(glm::mix(kInsideLow, kInsideHigh, glm::vec2(u, v)), kCarFloor); },
        Material{});
    floor.Repaint([](glm::vec3 p, glm::vec3) {
        return Material{Hex(0x9fbfd0) * (0.95f + 0.08f * ValueNoise(p * 0.7f)), 0.35f, 0.08f};
    });
    inside.Append(floor);
    inside.Append(FloorGrip());
    inside.Append(PartitionKit());
    // The window to the cab in the front wall.
    inside.Append(Block({0, kInsideHigh.y - 0.08f, 5.5f}, {4, 0.05f, 1.8f}, 0.1f, Plastic(0x27586a)));
    inside.Append(Block({0, kInsideHigh.y - 0.12f, 5.5f}, {4.3f, 0.06f, 2.1f}, 0.1f, Plastic(0x8fa6b8)));
    return Named("Interior", std::move(inside));
}

// Cupboards with pale teal doors along the wall on the screen's left, and a counter under them.
Mesh CabinetLeft() {
    const float x = kInsideHigh.x;
    Mesh cabinet = Block({x - 1.4f, -2, 6.5f}, {1.4f, 9, 2.6f}, 0.15f, kCupboard);
    for (int k = 0; k < 4; ++k) {
        // Doors 4.1 wide stand 4.4 apart, leaving gaps of 0.3. The four run from y -10.65 to 6.65,
        // within the cupboard's -11 to 7.
        const float y = -8.6f + float(k) * 4.4f;
        cabinet.Append(Block({x - 2.84f, y, 6.5f}, {0.05f, 2.05f, 2.4f}, 0.05f, kFront));
        cabinet.Append(Block({x - 2.92f, y - 1.4f, 5.2f}, {0.05f, 0.08f, 0.5f}, 0.04f, kSteel));
    }
    cabinet.Append(Block({x - 1.2f, -2, -2.5f}, {1.2f, 9, 3.5f}, 0.15f, kCupboard));
    cabinet.Append(Block({x - 1.3f, -2, 1.1f}, {1.5f, 9.1f, 0.15f}, 0.1f, Plastic(0xf8fafb)));
    for (int k = 0; k < 3; ++k)
        cabinet.Append(Block({x - 2.42f, -8 + float(k) * 6, -2.2f}, {0.05f, 2.8f, 2.8f}, 0.05f, Plastic(0x4f94cf)));
    return Named("CabinetLeft", std::move(cabinet));
}

// The equipment on the other wall: a monitor, an oxygen bottle and a shelf of boxes over the bench.
Mesh CabinetRight() {
    const float x = kInsideLow.x;
    Mesh shelf = Block({x + 1.2f, 3, 7}, {1.2f, 7, 2.2f}, 0.15f, kCupboard);
    shelf.Append(Block({x + 1.3f, 3, 4.7f}, {1.3f, 7.1f, 0.12f}, 0.1f, Plastic(0xf8fafb)));
    shelf.Append(Block({x + 0.9f, 6, 3.4f}, {0.8f, 1.8f, 1.2f}, 0.2f, Plastic(0xeef3f6)));
    shelf.Append(Block({x + 1.72f, 6, 3.5f}, {0.05f, 1.5f, 0.9f}, 0.05f, Glowing(0x0a1c2a)));
    // A pulse line on the monitor's screen, which faces into the car.
    const glm::mat4 ontoScreen(glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(1, 0, 0, 0),
                               glm::vec4(x + 1.78f, 0, 0, 1));
    // The matrix above sends local x to room y, local y to z and local z to x, so these points
    // read as room (y, z). The axes swap in cyclic order, a pure rotation that does not flip the
    // triangles. Its x + 1.78 lies 0.01 in front of the screen's face.
    Mesh trace = Ribbon({{7.3f, 3.6f, 0, 0.05f},
                         {6.5f, 3.6f, 0, 0.05f},
                         {6.3f, 4.1f, 0, 0.05f},
                         {6.1f, 3.2f, 0, 0.05f},
                         {5.9f, 3.6f, 0, 0.05f},
                         {4.8f, 3.6f, 0, 0.05f}},
                        Glowing(0x5cff9a));
    shelf.Append(trace.Transform(ontoScreen));
    // The cylinder's ends can be given as room heights because the turn about x stands its y axis
    // upright: the bottle goes from the floor at -6 up to 0.
    Mesh bottle = Cylinder(0.7f, kCarFloor, kCarFloor + 6, Plastic(0x45b049), 0.3f, 12);
    shelf.Append(bottle.Transform(Translation({x + 1, 11, 0}) * RotationX(90)));
    for (int k = 0; k < 3; ++k)
        shelf.Append(Block({x + 1.1f, -1 + float(k) * 2.2f, 6.8f}, {0.8f, 0.9f, 0.9f}, 0.1f,
                           Plastic(k == 1 ? 0xffe27a : 0xf4f7fa)));
    return Named("CabinetRight", std::move(shelf));
}

Mesh Bench() {
    const float x = kInsideLow.x + 2;
    Mesh bench = Block({x, -7, kCarFloor + 1.6f}, {2, 6, 1.6f}, 0.2f, kCupboard);
    bench.Append(RoundedBox({x, -7, kCarFloor + 3.5f}, {2, 6, 0.35f}, 0.3f, Cloth(0x2a9db0)));
    bench.Append(RoundedBox({kInsideLow.x + 0.4f, -7, kCarFloor + 6}, {0.35f, 6, 2}, 0.3f, Cloth(0x2a9db0)));
    return Named("Bench", std::move(bench));
}

}  // namespace

std::vector<Mesh> AmbulanceInterior() {
    std::vector<Mesh> meshes{Interior(), Stretcher(), CabinetLeft(), CabinetRight(), Bench()};
    for (Mesh& blanket : LegBlanket(Cloth(0xf4f8fc), Cloth(0xffc2b5))) meshes.push_back(std::move(blanket));
    return meshes;
}

std::vector<Mesh> AmbulanceProps() {
    // A drip bag on a strap from a hook in the ceiling's rail.
    Material liquid = Plastic(0x6fd0f5);
    liquid.glow = 0.25f;
    Mesh bag = Rod(kIvHook, kIvHook - glm::vec3(0, 0, 1.6f), 0.05f, kSteel, 4);
    bag.Append(RoundedBox(kIvHook - glm::vec3(0, 0, 2.9f), {0.6f, 0.25f, 1.2f}, 0.22f, liquid, 3));
    bag.Append(Block(kIvHook - glm::vec3(0, 0.26f, 2.8f), {0.35f, 0.02f, 0.35f}, 0.015f, Cloth(0xffffff)));
    bag.Append(
        Cylinder(0.1f, -4.5f, -4.1f, Plastic(0xff8a3c), 0.03f, 8).Transform(Translation(kIvHook) * RotationX(90)));
    // The rail's underside is at kIvHook.z, right where the strap starts, and as a mesh of its own
    // it stays still while the bag sways. It spans y -8 to 10 whatever the hook's y is, so a hook
    // moved past those ends would hang from nothing.
    Mesh rail = Rod({kIvHook.x, -8, kIvHook.z + 0.1f}, {kIvHook.x, 10, kIvHook.z + 0.1f}, 0.1f, kSteel, 6);
    // A first-aid pouch on a strap from a hook on the cupboards' side.
    Mesh pouch = Rod(kPouchHook, kPouchHook - glm::vec3(0.3f, 0, 1.4f), 0.05f, Cloth(0x3b566b), 4);
    pouch.Append(RoundedBox(kPouchHook - glm::vec3(0.4f, 0, 2.3f), {0.35f, 1, 0.8f}, 0.3f, Cloth(0xee5350), 3));
    pouch.Append(Block(kPouchHook - glm::vec3(0.76f, 0, 2.2f), {0.02f, 0.3f, 0.3f}, 0.015f, Cloth(0xffffff)));
    // kCaseAt is the case's centre, 0.75 above the car's floor, and the half height is 0.75 too,
    // so the case stands on the floor.
    Mesh medicalCase = RoundedBox(kCaseAt, {1.6f, 1.1f, 0.75f}, 0.25f, Plastic(0xff9078), 3);
    medicalCase.Append(Block(kCaseAt + glm::vec3(0, 0, 0.76f), {0.9f, 0.15f, 0.05f}, 0.04f, Plastic(0x3b566b)));
    medicalCase.Append(
        HeartBadge(0.5f).Transform(Translation(kCaseAt + glm::vec3(0, -1.12f, 0.1f)) * Facing({0, -1, 0}, {0, 0, 1})));
    const glm::vec3 box = kBoxAt;
    Mesh supplyBox = Block(box, {0.9f, 1.3f, 0.8f}, 0.1f, Plastic(0xf4f0e6));
    supplyBox.Append(Block(box + glm::vec3(0, 0, 0.81f), {0.3f, 0.3f, 0.02f}, 0.01f, Plastic(0x45b049)));
    return {Named("IvBag", std::move(bag)), Named("CeilingRail", std::move(rail)),
            Named("HangingPouch", std::move(pouch)), Named("MedicalCase", std::move(medicalCase)),
            Named("SupplyBox", std::move(supplyBox))};
}

}  // namespace art::sets
