// The hospital elevator, models/sets/elevator.glb with its table of places: the cabin with its handrails, two
// sliding doors, the ceiling's light panel, the buttons, the floor display, a hallway beyond the doors and the
// gurney under the patient.
//
// The doors meet at the doorway's centre. Each is written about its closed place; the game slides the left door
// (on the screen's left, world +x) along its own right axis from local x 0 to 8.1, so that door is turned 180
// degrees about y, and the right door the opposite way.
#include "art/bake/recipe.h"
#include "art/modelling/builders.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/scalar.h"
#include "art/sets/operating_room_table.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

const glm::vec3 kPatientRoot{-11, 8.1f, 1.2f};
constexpr float kFloor = -8, kCeiling = 13.9f, kDoorWall = 14, kDoorTop = 8;
constexpr glm::vec2 kCabinLow{-12, -14}, kCabinHigh{12, kDoorWall};

// A clean, cool cabin under a warm ceiling light.
const SetLight kLight{{0.3f, 0.2f, 0.93f}, {0.92f, 0.86f, 0.74f}, {0.40f, 0.44f, 0.50f}, {0.22f, 0.24f, 0.28f}};

const Material kPanel = Plastic(0xe9efe6), kTrim = Plastic(0xd3dde4);

Mesh Cabin() {
    Mesh cabin = RoomWalls(
        kCabinLow, kCabinHigh, kFloor,
        {{kFloor + 0.6f, Steel(0xaab6bf)}, {-2.5f, Plastic(0xb9d7cf)}, {-2.1f, kTrim}, {kCeiling, kPanel}}, 2);
    // The front wall around the doorway, a step in from the cabin's end wall, so the doors slide behind it.
    const float y = kDoorWall - 0.3f;
    cabin.Append(Block({-10, y, (kFloor + kCeiling) / 2}, {2, 0.3f, (kCeiling - kFloor) / 2}, 0.1f, kTrim));
    cabin.Append(Block({10, y, (kFloor + kCeiling) / 2}, {2, 0.3f, (kCeiling - kFloor) / 2}, 0.1f, kTrim));
    cabin.Append(Block({0, y, (kDoorTop + kCeiling) / 2}, {8, 0.3f, (kCeiling - kDoorTop) / 2}, 0.1f, kTrim));
    for (float side : {-1.0f, 1.0f}) {
        cabin.Append(Rod({side * 11.6f, -11, -1.5f}, {side * 11.6f, 10, -1.5f}, 0.18f, Steel(), 8));
        for (float yy : {-11.0f, 10.0f})
            cabin.Append(Rod({side * 11.95f, yy, -1.5f}, {side * 11.6f, yy, -1.5f}, 0.12f, Steel(), 6));
    }
    Mesh floor = TiledFloor(kCabinLow, kCabinHigh + glm::vec2(0, 0.3f), kFloor, 2.4f, Cloth(0x5e6d78),
                            [](int column, int row, glm::vec3) {
                                const float shade = 0.95f + 0.1f * LatticeHash(column, row, 7);
                                return Material{Hex((column + row) & 1 ? 0x9aa8b4 : 0xa8b6c0) * shade, 0.45f, 0.1f};
                            });
    cabin.Append(floor);
    Mesh ceiling = Grid(
        4, 4,
        [](float u, float v) { return glm::vec3(glm::mix(kCabinLow, kCabinHigh, glm::vec2(1 - u, v)), kCeiling); },
        kPanel);
    cabin.Append(ceiling);
    return Named("Cabin", std::move(cabin));
}

Mesh Door(std::string name, float side) {
    Mesh door = Block({side * 4, kDoorWall + 0.1f, (kFloor + kDoorTop) / 2}, {4, 0.12f, (kDoorTop - kFloor) / 2}, 0.08f,
                      Steel(0xf0f5f8));
    door.Append(Block({side * 4, kDoorWall - 0.03f, -2.8f}, {3.2f, 0.04f, 0.25f}, 0.03f, Plastic(0x4fd6c4)));
    door.Append(Block({side * 0.05f, kDoorWall - 0.02f, 0}, {0.05f, 0.05f, (kDoorTop - kFloor) / 2 - 0.2f}, 0.03f,
                      Plastic(0x3b566b)));
    return Named(std::move(name), std::move(door));
}

Mesh LightPanel() {
    Mesh light = Block({0, 0, kCeiling - 0.15f}, {5, 7, 0.15f}, 0.1f, kTrim);
    light.Append(Block({0, 0, kCeiling - 0.3f}, {4.6f, 6.6f, 0.05f}, 0.04f, Glowing(0xfff4dc)));
    return Named("LightPanel", std::move(light));
}

// The call buttons beside the doors and the floor's number above them.
Mesh Controls() {
    Mesh controls = Block({-10, kDoorWall - 0.65f, 0}, {1, 0.06f, 2.2f}, 0.05f, Steel(0xaab6bf));
    for (int k = 0; k < 6; ++k) {
        const glm::vec3 at(-10 + (k % 2 ? 0.45f : -0.45f), kDoorWall - 0.75f, 1.4f - float(k / 2) * 0.9f);
        Mesh button = Cylinder(0.28f, 0, 0.08f, k == 2 ? Glowing(0xffd27a) : Plastic(0xf4f8fa), 0.02f, 10);
        controls.Append(button.Transform(Translation(at) * RotationX(-90)));
    }
    controls.Append(Block({0, kDoorWall - 0.65f, 11}, {2.4f, 0.08f, 0.9f}, 0.08f, Plastic(0x24384a)));
    Mesh number = Digits("3", Glowing(0xff9078), 0.14f);
    controls.Append(
        number.Transform(Translation({0.6f, kDoorWall - 0.75f, 10.4f}) * RotationX(90) * Scaling({-0.55f, 0.55f, 1})));
    Mesh arrow =
        Ribbon({{-0.9f, 10.3f, 0, 0.12f}, {-1.4f, 10.9f, 0, 0.12f}, {-1.9f, 10.3f, 0, 0.12f}}, Glowing(0x9be366));
    for (Vertex& v : arrow.vertices) v.position = {v.position.x, kDoorWall - 0.75f, v.position.y};
    for (Vertex& v : arrow.vertices) v.normal = {0, -1, 0};
    controls.Append(arrow.FaceAlongNormals());
    return Named("Controls", std::move(controls));
}

// A short stretch of corridor that shows through the open doors.
Mesh Hallway() {
    Mesh hall = TiledFloor({-14, kDoorWall + 0.3f}, {14, kDoorWall + 12.3f}, kFloor, 3, Cloth(0x6f8296),
                           [](int column, int row, glm::vec3) {
                               return Material{Hex((column + row) & 1 ? 0xb7c8d6 : 0xc6d5e0), 0.4f, 0.08f};
                           });
    Mesh wall = Grid(
        4, 3, [](float u, float v) { return glm::vec3(14 - 28 * u, kDoorWall + 12, glm::mix(kFloor, kCeiling, v)); },
        Cloth(0xf2e6d0));
    for (Vertex& v : wall.vertices) v.normal = {0, -1, 0};
    hall.Append(wall.FaceAlongNormals());
    hall.Append(Block({0, kDoorWall + 11.8f, -1}, {14, 0.2f, 0.35f}, 0.1f, Plastic(0x4fd6c4)));
    hall.Append(Block({5, kDoorWall + 11.7f, 2.5f}, {2.2f, 0.1f, 1.6f}, 0.08f, Plastic(0x5aa2f0)));
    hall.Append(Block({-6, kDoorWall + 11.6f, -5}, {1.6f, 0.4f, 3}, 0.2f, Plastic(0x9be366)));
    return Named("Hallway", std::move(hall));
}

// The gurney under the patient: a mattress on a wheeled steel frame.
Mesh Gurney() {
    Mesh gurney = RoundedBox({0, -1, -1.3f}, {3.1f, 9.3f, 0.33f}, 0.3f, Cloth(0x4fbfb0));
    gurney.Append(RoundedBox({0, 6.7f, -0.85f}, {1.7f, 1.4f, 0.36f}, 0.34f, Cloth(0xf4f8fc)));
    gurney.Append(Block({0, -1, -1.85f}, {3.2f, 9.4f, 0.2f}, 0.12f, Steel()));
    for (float side : {-1.0f, 1.0f}) {
        gurney.Append(Rod({side * 3.4f, -9, -1.3f}, {side * 3.4f, 6, -1.3f}, 0.09f, Steel(), 6));
        for (float y : {-8.5f, 6.5f}) {
            gurney.Append(Rod({side * 2.6f, y, -2}, {side * 2.6f, y, kFloor + 0.6f}, 0.13f, Steel(), 6));
            gurney.Append(Ball({side * 2.6f, y, kFloor + 0.35f}, glm::vec3(0.35f), Plastic(0x2b3f52), 8));
        }
    }
    return Named("Gurney", std::move(gurney));
}

Files BakeElevator() {
    std::vector<Mesh> meshes{Cabin(), Door("DoorLeft", 1), Door("DoorRight", -1), LightPanel(), Controls(), Hallway(),
                             Gurney()};
    for (Mesh& blanket : LegBlanket(Cloth(0xf4f8fc), Cloth(0xbdeef6))) meshes.push_back(std::move(blanket));
    for (Mesh& mesh : meshes) mesh.WeldIdentical();
    BakeSet(meshes, {.nearLight = {kLight.towardKey, {0, 2, -3}, 14, 0.3f, 7, 64, 32, 1024},
                     .farLight = {kLight.towardKey, {0, 4, 2}, 24, 0.3f, 8, 48, 16, 512},
                     .far = {"Cabin", "Hallway", "LightPanel", "Controls"},
                     .loose = {"DoorLeft", "DoorRight"}});
    const glm::mat4 toWorld = RoomToWorld(kPatientRoot);
    const glm::vec3 doorway = TransformPoint(toWorld, {0, kDoorWall, kFloor});
    const std::vector<Pivot> pivots{{"DoorLeft", doorway, 180}, {"DoorRight", doorway}};
    MoveIntoScene(meshes, toWorld, pivots);
    std::vector<Place> places = PivotPlaces(pivots, "closed; slides 8.1 to its side to open");
    places.push_back({"patientRoot", kPatientRoot, "the patient on the gurney, Euler (270, 0, 0)"});
    places.push_back({"doorSensor", TransformPoint(toWorld, {0, kDoorWall - 1.5f, -4}),
                      "a trigger between the doors, 16 wide, 16 high, 2 deep"});
    places.push_back({"light", TransformPoint(toWorld, {0, 0, kCeiling - 0.3f}), "the ceiling's light, shining down"});
    places.push_back({"floor", TransformPoint(toWorld, {0, 0, kFloor}), "floor height"});
    places.push_back({"camera", {-11, 19.3f, 2}, "Euler (70, 180, 0): as in the operating room, under the ceiling"});
    return {{"models/sets/elevator.glb", GlbFile(meshes)},
            {"models/sets/elevator.yaml", PlaceTable("elevator.glb", toWorld, kLight, places) +
                                              "# the walls of Cabin stop a one-finger pan (layer 16)\n"}};
}

const RegisterRecipes registered{{"sets/elevator", {"modelling", "sets"}, [](const auto&) { return BakeElevator(); }}};

}  // namespace
}  // namespace art::sets
