// The CT room, models/sets/ct_room.glb with its table of places. The patient lies on the bed's top, which travels
// from z 3 into the scanner's ring until z -7; "BedTop" is written about its object, the rest in world space.
#include "art/bake/recipe.h"
#include "art/modelling/builders.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// The bed's top surface at its start, where its object stands; the patient's root lies 0.97 above it.
const glm::vec3 kBedStart{5, 5.6f, 3};
const glm::vec3 kPatientRoot = kBedStart + glm::vec3(0, 0.97f, 0);
// In the room frame: the floor, and the ring's centre over the chest when the bed has travelled to z -7.
constexpr float kFloor = -6.57f;
const glm::vec3 kRingCentre{0, 12, 0.2f};
constexpr glm::vec2 kRoomLow{-16, -18}, kRoomHigh{16, 24};

const SetLight kLight{{-0.35f, 0.3f, 0.88f}, {0.9f, 0.9f, 0.86f}, {0.38f, 0.44f, 0.54f}, {0.2f, 0.26f, 0.32f}};

// The gantry: a rounded housing with a bore, white with a teal band around the opening and a small display.
Mesh ScannerRing() {
    const Field field = [](glm::vec3 p) {
        const glm::vec3 q = p - kRingCentre;
        const float housing = RoundBox(q, {0, 0, -0.6f}, {7.2f, 1.7f, 6.6f}, 1.4f);
        const float bore = glm::length(glm::vec2(q.x, q.z)) - 3.7f;
        return SmoothSubtraction(housing, bore, 0.35f);
    };
    Mesh ring = Sculpt("ScannerRing", field, Flat(Plastic(0xf2f6f8)),
                       {.bounds = {kRingCentre - glm::vec3(7.5f, 2, 7.3f), kRingCentre + glm::vec3(7.5f, 2, 6.3f)},
                        .cell = 0.12f,
                        .triangles = 2400,
                        .longestEdge = 1.2f,
                        .normalStep = 0.3f,
                        .splitRounds = 1});
    const float front = kRingCentre.y - 1.72f;
    Mesh band = Lathe({{4.05f, 0.04f}, {4.1f, 0}, {4.75f, 0}, {4.8f, 0.04f}}, Plastic(0x2fb8b0), 40);
    ring.Append(band.Transform(Translation({kRingCentre.x, front, kRingCentre.z})));
    ring.Append(Block({kRingCentre.x, front, kRingCentre.z + 5.3f}, {1.3f, 0.06f, 0.45f}, 0.05f, Plastic(0x24384a)));
    ring.Append(
        Block({kRingCentre.x, front - 0.04f, kRingCentre.z + 5.3f}, {1.15f, 0.04f, 0.32f}, 0.03f, Glowing(0x5fe0d0)));
    return ring;
}

// A glowing strip around the inside of the bore, for the scan's light to pulse.
Mesh ScannerLight() {
    Mesh light = Lathe({{3.72f, 0.2f}, {3.66f, 0.15f}, {3.66f, -0.15f}, {3.72f, -0.2f}}, Glowing(0x7fe3ff), 40);
    return Named("ScannerLight", std::move(light.Transform(Translation(kRingCentre + glm::vec3(0, -0.6f, 0)))));
}

// The base under the bed's foot and the fixed cradle that the top slides along.
Mesh BedBase() {
    const Material white = Plastic(0xe9eff3), grey = Plastic(0x8fa6b8);
    Mesh base = Block({0, -4, kFloor + 2.3f}, {2.2f, 5.5f, 2.3f}, 0.5f, white);
    base.Append(Block({0, -4, kFloor + 0.15f}, {2.6f, 6, 0.15f}, 0.1f, grey));
    base.Append(Block({0, 2, -1.75f}, {1.4f, 11.5f, 0.22f}, 0.15f, grey));
    base.Append(Block({0, -4, -2.6f}, {1.8f, 4.8f, 0.9f}, 0.3f, white));
    return Named("BedBase", std::move(base));
}

// The travelling top: a white board with a teal pad and straps, its surface at z -0.97.
Mesh BedTop() {
    Mesh top = RoundedBox({0, -1, -1.37f}, {2.3f, 9.5f, 0.2f}, 0.18f, Plastic(0xf4f8fa));
    top.Append(RoundedBox({0, -1, -1.12f}, {2.05f, 9.2f, 0.15f}, 0.14f, Cloth(0x22a5a2)));
    top.Append(RoundedBox({0, 6.8f, -0.9f}, {1.5f, 1.2f, 0.3f}, 0.28f, Cloth(0xf4f8fc)));
    for (float y : {-6.0f, -1.8f}) top.Append(Block({0, y, -0.96f}, {2.12f, 0.3f, 0.06f}, 0.05f, Plastic(0x3b566b)));
    return Named("BedTop", std::move(top));
}

// The control window in the wall to the side, with a glowing screen behind it, and the console in front.
Mesh ControlWindow() {
    const float x = kRoomHigh.x - 0.05f;
    Mesh window = Block({x, 4, 3}, {0.2f, 7, 3.2f}, 0.15f, Plastic(0xcfdde6));
    window.Append(Block({x - 0.12f, 4, 3}, {0.1f, 6.4f, 2.7f}, 0.05f, Glowing(0x3a6f8f)));
    for (float y : {0.0f, 8.0f})
        window.Append(Block({x - 0.25f, y, 2.4f}, {0.05f, 1.6f, 1.0f}, 0.04f, Glowing(0x7fe3ff)));
    window.Append(Block({x - 0.3f, 4, -0.3f}, {0.25f, 7.2f, 0.12f}, 0.08f, Plastic(0xf4f8fa)));
    return Named("ControlWindow", std::move(window));
}

Mesh Console() {
    const glm::vec3 at(11.5f, 4, kFloor);
    Mesh console = Block(at + glm::vec3(0, 0, 2.6f), {2, 3.4f, 2.6f}, 0.25f, Plastic(0xdfe9ef));
    console.Append(Block(at + glm::vec3(0.2f, 0, 5.3f), {1.6f, 3.5f, 0.12f}, 0.1f, Plastic(0xf4f8fa)));
    Mesh screen = Block(glm::vec3(0), {0.12f, 1.6f, 1.1f}, 0.08f, Plastic(0x24384a));
    screen.Append(Block({-0.1f, 0, 0}, {0.05f, 1.45f, 0.95f}, 0.03f, Glowing(0x1f5a70)));
    console.Append(screen.Transform(Translation(at + glm::vec3(-0.8f, 0, 6.6f)) * RotationY(-15)));
    console.Append(Block(at + glm::vec3(0.6f, 0, 5.5f), {0.5f, 1.2f, 0.08f}, 0.05f, Plastic(0x3b566b)));
    return Named("Console", std::move(console));
}

Mesh Cabinets() {
    Mesh cabinets;
    for (int k = 0; k < 3; ++k) {
        const float x = -8 + float(k) * 5.4f, y = kRoomHigh.y - 1.3f;
        cabinets.Append(Block({x, y, kFloor + 4}, {2.5f, 1.3f, 4}, 0.15f, Plastic(0xdfe9ef)));
        cabinets.Append(Block({x, y - 1.33f, kFloor + 4}, {2.3f, 0.05f, 3.7f}, 0.05f, Plastic(0xb7a8e6)));
        cabinets.Append(Block({x - 1.6f, y - 1.42f, kFloor + 4.2f}, {0.06f, 0.06f, 0.6f}, 0.04f, Steel()));
    }
    Mesh sign = Block({0, kRoomHigh.y - 0.1f, 9}, {3, 0.1f, 0.8f}, 0.08f, Plastic(0x3b566b));
    sign.Append(Block({0, kRoomHigh.y - 0.22f, 9}, {2.7f, 0.05f, 0.55f}, 0.04f, Glowing(0xffb52e)));
    cabinets.Append(sign);
    return Named("Cabinets", std::move(cabinets));
}

// A poster with the emblem on the far wall and a plant in the corner, so the room feels looked after.
Mesh Decor() {
    const float wall = kRoomHigh.y - 0.05f;
    Mesh decor = Panel({-11, wall, 3}, {0, -1, 0}, {0, 0, 1}, {2.4f, 3.2f}, Cloth(0xfffdf6));
    decor.Append(Panel({-11, wall - 0.02f, 1.2f}, {0, -1, 0}, {0, 0, 1}, {2.0f, 0.5f}, Cloth(0x4fd6c4)));
    decor.Append(HeartBadge(1.4f).Transform(Translation({-11, wall - 0.05f, 3.8f}) * Facing({0, -1, 0}, {0, 0, 1})));
    const glm::vec3 pot(13.5f, kRoomHigh.y - 2, kFloor);
    decor.Append(Lathe({{0, 0}, {0.9f, 0}, {1.2f, 1.8f}, {1.1f, 1.9f}, {0, 1.9f}}, Plastic(0xe0607e), 12)
                     .Transform(Translation(pot) * RotationX(90)));
    for (int k = 0; k < 5; ++k) {
        const float a = float(k) * 1.26f;
        decor.Append(Ball(pot + glm::vec3(0.7f * std::cos(a), 0.7f * std::sin(a), 3 + 0.5f * float(k % 2)),
                          {0.9f, 0.9f, 1.4f}, Plastic(k % 2 ? 0x45b049 : 0x5cc45a), 8));
    }
    return Named("Decor", std::move(decor));
}

Mesh Floor() {
    const auto paint = [](int column, int row, glm::vec3 p) {
        const bool border = column == 0 || row == 0 || column == 9 || row == 13;
        const glm::vec3 colour =
            border ? Hex(0x2f5f86) : glm::mix(Hex(0x8fb0c8), Hex(0x80a4be), float((column + row) & 1));
        Material tile{colour * (0.97f + 0.06f * LatticeHash(column, row, 3)), 0.45f, 0.08f};
        tile.colour *= glm::mix(1.0f, 0.7f, SmoothStep(10, 28, glm::length(glm::vec2(p.x, p.y - 4))));
        return tile;
    };
    return Named("Floor", TiledFloor(kRoomLow, kRoomLow + glm::vec2(32, 42), kFloor, 3.2f, Cloth(0x7f9fb4), paint));
}

Mesh Walls() {
    return Named("Walls", RoomWalls(kRoomLow, kRoomHigh, kFloor,
                                    {{kFloor + 0.5f, Plastic(0xf4f8fa)},
                                     {kFloor + 4.5f, Plastic(0xb7d4e4)},
                                     {kFloor + 5.1f, Plastic(0x4fd6c4)},
                                     {14, Cloth(0xeef2f6)}}));
}

const std::vector<Pivot> kPivots{{"BedTop", kBedStart}};

Files BakeCtRoom() {
    std::vector<Mesh> meshes{ScannerRing(), ScannerLight(), BedBase(), BedTop(), ControlWindow(),
                             Console(),     Cabinets(),     Decor(),   Floor(),  Walls()};
    for (Mesh& mesh : meshes) mesh.WeldIdentical();
    BakeSet(meshes, {.nearLight = {kLight.towardKey, {0, 4, -2}, 16, 0.25f, 8, 64, 32, 1024},
                     .farLight = {kLight.towardKey, {0, 3, 0}, 30, 0.25f, 9, 48, 16, 512},
                     .far = {"Floor", "Walls", "Cabinets", "Console", "ControlWindow", "Decor"},
                     .loose = {"BedTop"}});
    const glm::mat4 toWorld = RoomToWorld(kPatientRoot);
    MoveIntoScene(meshes, toWorld, kPivots);
    std::vector<Place> places =
        PivotPlaces(kPivots, "the bed's object at its start: its top surface, travels along -z");
    places.push_back({"patientRoot", kPatientRoot, "the patient at the bed's start, Euler (270, 0, 0)"});
    places.push_back({"bedEnd", {kBedStart.x, kBedStart.y, -7}, "the bed's object at the end of its travel"});
    places.push_back({"ringCentre", TransformPoint(toWorld, kRingCentre), "centre of the bore, axis along z"});
    places.push_back({"floor", TransformPoint(toWorld, {0, 0, kFloor}), "floor height"});
    places.push_back({"camera", {5, 25, 17}, "a view of bed and ring: Euler (50, 180, 0)"});
    return {{"models/sets/ct_room.glb", GlbFile(meshes)},
            {"models/sets/ct_room.yaml", PlaceTable("ct_room.glb", toWorld, kLight, places)}};
}

const RegisterRecipes registered{{"sets/ct_room", {"modelling", "sets"}, [](const auto&) { return BakeCtRoom(); }}};

}  // namespace
}  // namespace art::sets
