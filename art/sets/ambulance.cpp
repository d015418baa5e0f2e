// The ambulance, models/sets/ambulance.glb, and the street it drives up, models/sets/ambulance_street.glb, each
// with its table of places. The car's meshes are written about the car's object, which stands on the road under
// the patient when the car has stopped; the doors about their hinges, the props about their hooks and centres.
#include "art/bake/recipe.h"
#include "art/modelling/glb_writer.h"
#include "art/sets/ambulance_parts.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// Both bakes build their transform from this point, which keeps the car and the street aligned in
// the world.
const glm::vec3 kPatientRoot{-11, 8.1f, 1.2f};
const SetLight kLight{{0.4f, 0.3f, 0.87f}, {0.92f, 0.88f, 0.78f}, {0.42f, 0.50f, 0.62f}, {0.24f, 0.28f, 0.26f}};
// Parts that move with the car as a whole and so share its pivot. Parts that move by themselves
// get their own in CarPivots.
const std::vector<std::string> kCarParts{"Body",      "Roof",        "Beacons",      "Interior", "Stretcher",  "Drape",
                                         "DrapeFold", "CabinetLeft", "CabinetRight", "Bench",    "CeilingRail"};

// Takes points in the room's space and returns pivots in world space.
std::vector<Pivot> CarPivots(const glm::mat4& toWorld) {
    std::vector<Pivot> pivots;
    const glm::vec3 car = TransformPoint(toWorld, {0, 0, kRoad});
    for (const std::string& part : kCarParts) pivots.push_back({part, car});
    // The hinges mirror each other in x. The doors turn about a vertical axis, so the height given
    // here does not affect the swing.
    pivots.push_back({"RearDoorLeft", TransformPoint(toWorld, {9.9f, kCarRear, 0})});
    pivots.push_back({"RearDoorRight", TransformPoint(toWorld, {-9.9f, kCarRear, 0})});
    pivots.push_back({"IvBag", TransformPoint(toWorld, kIvHook)});
    pivots.push_back({"HangingPouch", TransformPoint(toWorld, kPouchHook)});
    pivots.push_back({"MedicalCase", TransformPoint(toWorld, kCaseAt)});
    pivots.push_back({"SupplyBox", TransformPoint(toWorld, kBoxAt + glm::vec3(0, 0, kCarFloor + 4.65f))});
    return pivots;
}

// The order matters: light is baked while the meshes are still in the room's space, where the
// light's direction and centres are given, and only then are they moved into the world.
Files BakeAmbulance() {
    std::vector<Mesh> meshes;
    // The group is taken by value because the elements of a braced list are const; moving meshes
    // out of a reference to them would copy instead.
    for (auto group : {AmbulanceBody(), AmbulanceInterior(), AmbulanceProps()})
        for (Mesh& mesh : group) meshes.push_back(std::move(mesh.WeldIdentical()));
    meshes.push_back(Road());
    // Meshes are picked by name, so renaming one means changing these lists too. The loose names
    // are the same six that have their own pivots in CarPivots; a new moving part belongs in both.
    BakeSet(meshes, {.nearLight = {kLight.towardKey, {0, -1, 1}, 18, 0.3f, 7, 64, 32, 1024},
                     .farLight = {kLight.towardKey, {0, 3, -2}, 30, 0.3f, 9, 48, 16, 512},
                     .far = {"Body", "Roof", "Beacons", "Road"},
                     .loose = {"RearDoorLeft", "RearDoorRight", "IvBag", "HangingPouch", "MedicalCase", "SupplyBox"},
                     .seeThrough = {"Roof"}});
    const glm::mat4 toWorld = RoomToWorld(kPatientRoot);
    // The same pivots place the meshes and fill the table, so the written positions match the
    // meshes' origins.
    const std::vector<Pivot> pivots = CarPivots(toWorld);
    MoveIntoScene(meshes, toWorld, pivots);
    std::vector<Place> places = PivotPlaces(pivots, "the object that carries the mesh, when the car has stopped");
    // Already in world space, like the camera below, so it is not transformed.
    places.push_back({"patientRoot", kPatientRoot, "the patient on the stretcher, Euler (270, 0, 0)"});
    // A direction, not a point: the 3x3 part of the matrix leaves out the translation.
    places.push_back({"carForward", glm::mat3(toWorld) * glm::vec3(0, 1, 0), "the way the car drives: world -z"});
    places.push_back({"camera", {-11, 19.3f, 2}, "Euler (70, 180, 0) inside, with Roof hidden"});
    // Each line starts with a hash, so a YAML parser skips these notes when they are appended to
    // the table.
    const std::string note =
        "# the rear doors swing out about their hinges (world y): the left one by up to -110 degrees, the right by "
        "110\n"
        "# IvBag and HangingPouch sway from their hooks; MedicalCase and SupplyBox slide on the floor and the bench\n"
        "# Road stays under the car; Roof and the outside are for the views from outside\n";
    return {{"models/sets/ambulance.glb", GlbFile(meshes)},
            {"models/sets/ambulance.yaml", PlaceTable("ambulance.glb", toWorld, kLight, places) + note}};
}

// Works like BakeAmbulance but with a single light setup and no pivots, since no part of the
// street moves by itself.
Files BakeStreet() {
    std::vector<Mesh> meshes = Street();
    for (Mesh& mesh : meshes) mesh.WeldIdentical();
    BakeSet(meshes, {.nearLight = {kLight.towardKey, {-20, 0, 5}, 60, 0.3f, 12, 48, 16, 1024}});
    const glm::mat4 toWorld = RoomToWorld(kPatientRoot);
    MoveIntoScene(meshes, toWorld);
    // The doors have the same y and height as the car's origin, (0, 0, kRoad), and differ only in
    // x, so the stopped car stands level with them.
    const std::vector<Place> places{
        {"hospitalDoors", TransformPoint(toWorld, {-29.5f, 0, kRoad}), "where the car stops, beside it"},
        {"road", TransformPoint(toWorld, {0, 0, kRoad}), "the road's centre line runs along world z"}};
    return {{"models/sets/ambulance_street.glb", GlbFile(meshes)},
            {"models/sets/ambulance_street.yaml", PlaceTable("ambulance_street.glb", toWorld, kLight, places)}};
}

// Constructing this object registers the two recipes at start-up. The bakes sit inside lambdas, so
// no mesh is built until a recipe is run.
const RegisterRecipes registered{
    {"sets/ambulance", {"modelling", "sets"}, [](const auto&) { return BakeAmbulance(); }},
    {"sets/ambulance_street", {"modelling", "sets"}, [](const auto&) { return BakeStreet(); }}};

}  // namespace
}  // namespace art::sets
