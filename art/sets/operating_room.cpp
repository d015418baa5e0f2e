// The operating room, models/sets/operating_room.glb with its table of places, and the dark surround of the
// reference body for the inside view, models/sets/inside_surround.glb. Every mesh is in the scene's world space.
#include "art/bake/recipe.h"
#include "art/modelling/builders.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/scalar.h"
#include "art/sets/operating_room_props.h"
#include "art/sets/operating_room_table.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

const glm::vec3 kPatientRoot{-11, 8.1f, 1.2f};

// A warm key from the upper left of the screen and the head's side, under a cool sky: a warm patient in a cool room.
const SetLight kLight{{0.5f, 0.38f, 0.78f}, {0.86f, 0.81f, 0.72f}, {0.34f, 0.40f, 0.50f}, {0.16f, 0.25f, 0.29f}};

std::vector<Mesh> RoomMeshes() {
    std::vector<Mesh> meshes;
    for (auto group : {OperatingTable(), HeartMonitor(), DripStand(), Trays(), RoomFurniture(), RoomShell()})
        for (Mesh& mesh : group) meshes.push_back(std::move(mesh.WeldIdentical()));
    return meshes;
}

std::vector<Place> RoomPlaces(const glm::mat4& toWorld) {
    auto at = [&](glm::vec3 room) { return TransformPoint(toWorld, room); };
    return {{"patientRoot", kPatientRoot, "the patient's root, Euler (270, 0, 0)"},
            {"tableTop", at({0, 0, -0.97f}), "the mattress under the patient's back"},
            {"monitorScreen", at(MonitorScreenCentre()), "centre of MonitorScreen; u runs to the screen's right"},
            {"dripBagHook", at({2.85f, 10.6f, 1.2f}), "where the drip bag hangs"},
            {"trayLeft", at({3.5f, 6.75f, -1.1f}), "the instruments' tray beside the pillow"},
            {"trayRight", at({-3.5f, 6.6f, -1.1f}), "the dressings' tray beside the pillow"},
            {"lamp", at({-6.5f, 5, 9.6f}), "the theatre lamp's face"},
            {"floor", at({0, 0, -8}), "floor height"},
            {"startCamera", {-11, 19.3f, 2}, "Euler (70, 180, 0), 60 degrees"}};
}

Files BakeOperatingRoom() {
    std::vector<Mesh> meshes = RoomMeshes();
    BakeSet(meshes, {.nearLight = {kLight.towardKey, {0, 4, -3}, 14, 0.2f, 7, 64, 32, 1024},
                     .farLight = {kLight.towardKey, {0, 5, 0}, 30, 0.25f, 9, 48, 16, 512},
                     .far = {"Floor", "Walls", "Cabinets", "Lamp", "Door", "WallDecor", "InstrumentTrolley"}});
    const glm::mat4 toWorld = RoomToWorld(kPatientRoot);
    MoveIntoScene(meshes, toWorld);
    return {
        {"models/sets/operating_room.glb", GlbFile(meshes)},
        {"models/sets/operating_room.yaml", PlaceTable("operating_room.glb", toWorld, kLight, RoomPlaces(toWorld))}};
}

// The reference body lies at (-85, 7.3, 45.5); its cavity floor is near world height 3.6. Below and around it
// lies a plane of dark wine that shows its own colour, a little lighter under the body, so that the inside view
// has no edge.
Files BakeInsideSurround() {
    const glm::vec3 body(-85, 7.3f, 45.5f);
    Mesh surround = Grid(
        16, 24, [&](float u, float v) { return glm::vec3(body.x + (u - 0.5f) * 90, 2.6f, body.z - 130 * v + 25); },
        Material{});
    surround.Repaint([&](glm::vec3 p, glm::vec3) {
        const float away = glm::length(glm::vec2((p.x - body.x) / 14, (p.z - (body.z - 70)) / 30));
        return Material{glm::mix(Hex(0x4a0f1f), Hex(0x1c0309), SmoothStep(0.6f, 2.2f, away)), 0, 0, 0, 0, 1};
    });
    surround.name = "InsideSurround";
    const std::string table =
        "# inside_surround.glb: in the scene's world space\n"
        "InsideSurround: {height: 2.6, centre: [-85, 2.6, -19.5], size: [90, 130], what: \"dark wine under the "
        "reference body\"}\n";
    return {{"models/sets/inside_surround.glb", GlbFile({surround})}, {"models/sets/inside_surround.yaml", table}};
}

const RegisterRecipes registered{
    {"sets/operating_room", {"modelling", "sets"}, [](const auto&) { return BakeOperatingRoom(); }},
    {"sets/inside_surround", {"modelling", "sets"}, [](const auto&) { return BakeInsideSurround(); }}};

}  // namespace
}  // namespace art::sets
