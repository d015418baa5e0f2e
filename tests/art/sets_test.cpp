// The sets as the game relies on them: their named meshes and budgets, a bed under each patient, a clear view
// from each set's camera to the chest, doors that open the right way and a scanner whose ring takes the chest.
// Meshes that the game moves are put in place from each set's table, as a template would.
#include <map>
#include <optional>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "art/bake/recipe.h"
#include "art/modelling/glb_reader.h"

namespace art {
namespace {

struct SetCase {
    std::string name;  // recipe "sets/NAME", model "models/sets/NAME.glb"
    glm::vec3 patientRoot;
    glm::vec3 camera, cameraEuler;
    std::vector<std::string> meshes;
    std::set<std::string> hiddenInView;
};

const std::vector<SetCase>& Sets() {
    static const std::vector<SetCase> sets = {
        {"operating_room",
         {-11, 8.1f, 1.2f},
         {-11, 19.3f, 2},
         {70, 180, 0},
         {"TableMattress", "TableFrame", "Pillow", "Drape", "Monitor", "MonitorScreen", "MonitorCart", "DripStand",
          "TrayLeft", "TrayRight", "InstrumentTrolley", "Cabinets", "Lamp", "Floor", "Walls"},
         {}},
        {"ambulance",
         {-11, 8.1f, 1.2f},
         {-11, 19.3f, 2},
         {70, 180, 0},
         {"Body", "Roof", "RearDoorLeft", "RearDoorRight", "Interior", "Stretcher", "CabinetLeft", "CabinetRight",
          "IvBag", "HangingPouch", "MedicalCase", "SupplyBox", "Road"},
         {"Roof"}},
        {"elevator",
         {-11, 8.1f, 1.2f},
         {-11, 19.3f, 2},
         {70, 180, 0},
         {"Cabin", "DoorLeft", "DoorRight", "LightPanel", "Controls", "Hallway", "Gurney"},
         {}},
        {"battlefield",
         {-6.6f, 4.85f, 9.75f},
         {-6.6f, 16.4f, 9},
         {85, 180, 0},
         {"Ground", "Tent", "Cot", "Crates", "Sandbags", "BombFlash", "Smoke", "GodRays", "SandStream0", "SandStream1",
          "SandStream2", "SandStream3"},
         {"BombFlash", "Smoke"}},
        {"ct_room",
         {5, 6.57f, 3},
         {5, 25, 17},
         {50, 180, 0},
         {"ScannerRing", "ScannerLight", "BedBase", "BedTop", "Floor", "Walls"},
         {}},
    };
    return sets;
}

struct Place {
    glm::vec3 at;
    bool turned;
};

// The places of a set's table, "  Name: {at: [x, y, z], what: "..."}".
std::map<std::string, Place> Places(const std::string& table) {
    std::map<std::string, Place> places;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        char name[64];
        glm::vec3 at;
        if (std::sscanf(line.c_str(), "  %63[^:]: {at: [%f, %f, %f]", name, &at.x, &at.y, &at.z) == 4)
            places[name] = {at, line.find("turned 180 degrees") != std::string::npos};
    }
    return places;
}

struct BakedSet {
    std::vector<Mesh> meshes;  // in the scene, the moving ones at their places
    std::map<std::string, Place> places;
};

BakedSet Bake(const std::string& name) {
    for (const Recipe& recipe : AllRecipes())
        if (recipe.name == "sets/" + name) {
            const Files files = recipe.bake("art");
            BakedSet set{ReadGlb(files.at("models/sets/" + name + ".glb")),
                         Places(files.at("models/sets/" + name + ".yaml"))};
            for (Mesh& mesh : set.meshes)
                if (const auto found = set.places.find(mesh.name); found != set.places.end() && mesh.name != "GodRays")
                    mesh.Transform(Translation(found->second.at) * RotationY(found->second.turned ? 180 : 0));
            return set;
        }
    throw std::runtime_error("no recipe for the set " + name);
}

// Every set is baked once, in parallel, for all the tests.
const BakedSet& Baked(const std::string& name) {
    static const std::map<std::string, BakedSet> baked = [] {
        std::vector<BakedSet> sets(Sets().size());
        std::vector<std::thread> threads;
        for (size_t k = 0; k < sets.size(); ++k) threads.emplace_back([&sets, k] { sets[k] = Bake(Sets()[k].name); });
        for (std::thread& thread : threads) thread.join();
        std::map<std::string, BakedSet> byName;
        for (size_t k = 0; k < sets.size(); ++k) byName[Sets()[k].name] = std::move(sets[k]);
        return byName;
    }();
    return baked.at(name);
}

struct Hit {
    std::string mesh;
    float distance;
};

// The nearest opaque triangle along a ray.
std::optional<Hit> FirstHit(const std::vector<Mesh>& meshes, glm::vec3 origin, glm::vec3 direction,
                            const std::set<std::string>& ignored = {}) {
    direction = glm::normalize(direction);
    std::optional<Hit> best;
    for (const Mesh& mesh : meshes) {
        if (ignored.contains(mesh.name)) continue;
        for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
            const Vertex &va = mesh.vertices[mesh.indices[k]], &vb = mesh.vertices[mesh.indices[k + 1]],
                         &vc = mesh.vertices[mesh.indices[k + 2]];
            if (va.material.opacity < 1 || vb.material.opacity < 1 || vc.material.opacity < 1) continue;
            const glm::vec3 e1 = vb.position - va.position, e2 = vc.position - va.position;
            const glm::vec3 p = glm::cross(direction, e2);
            const float det = glm::dot(e1, p);
            if (std::abs(det) < 1e-12f) continue;
            const glm::vec3 t0 = origin - va.position, q = glm::cross(t0, e1);
            const float u = glm::dot(t0, p) / det, v = glm::dot(direction, q) / det, t = glm::dot(e2, q) / det;
            if (u < 0 || v < 0 || u + v > 1 || t <= 0 || (best && t >= best->distance)) continue;
            best = Hit{mesh.name, t};
        }
    }
    return best;
}

// A point of the patient's local space (y to the head, z out of the chest) in the scene.
glm::vec3 OnPatient(const SetCase& set, glm::vec3 local) {
    return set.patientRoot + glm::vec3(local.x, local.z, -local.y);
}

TEST(Sets, HaveTheirNamedMeshesWithinTheirBudgets) {
    for (const SetCase& set : Sets()) {
        std::set<std::string> names;
        size_t triangles = 0;
        for (const Mesh& mesh : Baked(set.name).meshes) {
            names.insert(mesh.name);
            triangles += mesh.TriangleCount();
        }
        for (const std::string& mesh : set.meshes) EXPECT_TRUE(names.contains(mesh)) << set.name << " " << mesh;
        // A set leaves the patient (up to 25,000) and the widgets room within a view's 50,000.
        EXPECT_LT(triangles, 22000u) << set.name;
    }
}

TEST(Sets, LayEveryPatientOnABedAtTheTableTopsHeight) {
    for (const SetCase& set : Sets())
        for (const glm::vec2& point : {glm::vec2(0, 2), glm::vec2(1.2f, -0.5f), glm::vec2(-1.4f, 3.5f)}) {
            const glm::vec3 above = OnPatient(set, {point, 2});
            const std::optional<Hit> hit = FirstHit(Baked(set.name).meshes, above, {0, -1, 0});
            ASSERT_TRUE(hit) << set.name;
            EXPECT_NEAR(above.y - hit->distance, set.patientRoot.y - 0.97f, 0.12f) << set.name << " " << hit->mesh;
        }
}

TEST(Sets, LeaveTheViewFromTheirCameraToTheChestClear) {
    for (const SetCase& set : Sets())
        // The heart's cut, the belly's side, the appendix's line just above the blanket's hem, and the forehead.
        for (const glm::vec3& local : {glm::vec3(0, 3.1f, 1), glm::vec3(-1.5f, 0.5f, 0.9f),
                                       glm::vec3(0.6f, -1.5f, 0.6f), glm::vec3(0, 7, 1.4f)}) {
            const glm::vec3 target = OnPatient(set, local), toward = target - set.camera;
            const std::optional<Hit> hit = FirstHit(Baked(set.name).meshes, set.camera, toward, set.hiddenInView);
            EXPECT_FALSE(hit && hit->distance < glm::length(toward)) << set.name << " " << (hit ? hit->mesh : "");
        }
}

glm::vec2 SpanAlongX(const Mesh& mesh) {
    glm::vec2 span(1e9f, -1e9f);
    for (const Vertex& v : mesh.vertices) span = {std::min(span.x, v.position.x), std::max(span.y, v.position.x)};
    return span;
}

const Mesh& Named(const BakedSet& set, const std::string& name) {
    for (const Mesh& mesh : set.meshes)
        if (mesh.name == name) return mesh;
    throw std::runtime_error("no mesh " + name);
}

TEST(Elevator, ClosesItsDoorsAtTheDoorwaysCentreWithTheLeftOneOnTheScreensLeft) {
    const BakedSet& elevator = Baked("elevator");
    const float centre = elevator.places.at("DoorLeft").at.x;
    const glm::vec2 left = SpanAlongX(Named(elevator, "DoorLeft")), right = SpanAlongX(Named(elevator, "DoorRight"));
    // The screen's left is world +x; opening slides each door 8.1 away from the centre.
    EXPECT_NEAR(left.x, centre, 0.15f);
    EXPECT_NEAR(right.y, centre, 0.15f);
    EXPECT_GT(left.y, centre + 7.8f);
    EXPECT_LT(right.x, centre - 7.8f);
    EXPECT_LT(left.y - left.x, 8.2f);
}

TEST(CtRoom, TakesTheChestIntoTheRingAtTheEndOfTheBedsTravel) {
    const BakedSet& room = Baked("ct_room");
    const SetCase& set = Sets().back();
    const float travel = room.places.at("bedEnd").at.z - room.places.at("BedTop").at.z;
    EXPECT_NEAR(travel, -10, 0.01f);
    const glm::vec3 chest = OnPatient(set, {0, 2, 1.5f}) + glm::vec3(0, 0, travel);
    for (const glm::vec3& out : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)}) {
        const std::optional<Hit> hit = FirstHit(room.meshes, chest, out, {"ScannerLight"});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->mesh, "ScannerRing");
        EXPECT_LT(hit->distance, 4.5f);
    }
    // At the start the head is clear of the ring.
    const std::optional<Hit> ahead = FirstHit(room.meshes, OnPatient(set, {0, 7, 0.5f}), {0, 0, -1});
    ASSERT_TRUE(ahead);
    EXPECT_GT(ahead->distance, 1.5f);
}

TEST(OperatingRoom, GivesTheMonitorAScreenMappedFromCornerToCornerFacingTheCamera) {
    const Mesh& screen = Named(Baked("operating_room"), "MonitorScreen");
    glm::vec2 low(1e9f), high(-1e9f);
    glm::vec3 centre(0), normal(0), alongU(0);
    for (const Vertex& v : screen.vertices) {
        low = glm::min(low, v.uv);
        high = glm::max(high, v.uv);
        centre += v.position / float(screen.vertices.size());
        normal += v.normal;
        alongU += v.position * (v.uv.x - 0.5f);
    }
    // From the camera, turned 180 degrees about y, u runs to the right (world -x) and v up.
    EXPECT_LT(alongU.x, 0);
    EXPECT_NEAR(low.x, 0, 1e-4f);
    EXPECT_NEAR(low.y, 0, 1e-4f);
    EXPECT_NEAR(high.x, 1, 1e-4f);
    EXPECT_NEAR(high.y, 1, 1e-4f);
    EXPECT_GT(glm::dot(glm::normalize(normal), glm::normalize(Sets().front().camera - centre)), 0.5f);
}

TEST(Sets, BakeToTheSameBytesEveryTime) {
    for (const Recipe& recipe : AllRecipes())
        if (recipe.name == "sets/battlefield") {
            EXPECT_EQ(recipe.bake("art"), recipe.bake("art"));
        }
}

}  // namespace
}  // namespace art
