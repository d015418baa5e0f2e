// The patients as the game relies on them: the named meshes, a triangle budget, the landmarks of the local space,
// and target lines that lie on bare skin, found by casting rays down onto the baked files.
#include <atomic>
#include <optional>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "art/bake/recipe.h"
#include "art/modelling/glb_reader.h"
#include "art/patients/patient_look.h"

namespace art {
namespace {

const Recipe& PatientRecipe(int number) {
    for (const Recipe& recipe : AllRecipes())
        if (recipe.name == "patients/patient" + std::to_string(number)) return recipe;
    throw std::runtime_error("no recipe for patient " + std::to_string(number));
}

std::string BakedModel(int number) {
    const Files files = PatientRecipe(number).bake("art");
    return files.at("models/patients/patient" + std::to_string(number) + ".glb");
}

struct Hit {
    std::string mesh;
    glm::vec3 point;
};

// The first thing that a ray straight down from high above (x, y) meets, as the camera over the table would.
std::optional<Hit> FirstHitFromAbove(const std::vector<Mesh>& meshes, float x, float y,
                                     const std::set<std::string>& ignored) {
    const glm::vec3 origin(x, y, 10), direction(0, 0, -1);
    std::optional<Hit> best;
    float nearest = 1e9f;
    for (const Mesh& mesh : meshes) {
        if (ignored.contains(mesh.name)) continue;
        for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[k]].position,
                            b = mesh.vertices[mesh.indices[k + 1]].position,
                            c = mesh.vertices[mesh.indices[k + 2]].position;
            const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(direction, e2);
            const float det = glm::dot(e1, p);
            if (std::abs(det) < 1e-12f) continue;
            const glm::vec3 t0 = origin - a;
            const float u = glm::dot(t0, p) / det;
            const glm::vec3 q = glm::cross(t0, e1);
            const float v = glm::dot(direction, q) / det, t = glm::dot(e2, q) / det;
            if (u < 0 || v < 0 || u + v > 1 || t <= 0 || t >= nearest) continue;
            nearest = t;
            best = Hit{mesh.name, origin + direction * t};
        }
    }
    return best;
}

bool IsBareSkin(const std::string& name) {
    static const std::set<std::string> skin = {"Head",     "BodyLeft", "BodyRight", "ArmLeft",
                                               "ArmRight", "LegLeft",  "LegRight"};
    return skin.contains(name);
}

// What a patient shows at a time: one look of each limb, and the open eyelids.
std::set<std::string> HiddenAtRest(const std::vector<Mesh>& meshes) {
    std::set<std::string> hidden;
    for (const Mesh& mesh : meshes)
        if (mesh.name.ends_with("Closed") || mesh.name.ends_with("Diseased") || mesh.name.ends_with("Cut"))
            hidden.insert(mesh.name);
    return hidden;
}

// A target line's area: every point of a grid over it must lie on bare skin.
struct SkinArea {
    const char* what;
    glm::vec2 low, high;
    bool menOnly;
};

const SkinArea kTargetAreas[] = {
    {"the forehead, for the brain", {-0.55f, 7.0f}, {0.3f, 7.1f}, false},
    {"the forehead up to the brim, where the brain's strip reaches", {-0.3f, 7.1f}, {0.3f, 7.3f}, false},
    {"the belly, for the abdomen's organs", {-1.5f, -1.2f}, {1.5f, 1.85f}, false},
    {"down to the appendix's line", {-1.4f, -1.5f}, {1.4f, -1.2f}, false},
    {"the chest, for the heart", {-0.9f, 2.2f}, {0.9f, 4.0f}, true},
    {"the chest's sides, for the lungs", {-1.8f, 1.6f}, {1.8f, 3.6f}, true},
};

void ExpectOnBareSkin(const std::vector<Mesh>& meshes, const SkinArea& area, const std::set<std::string>& hidden) {
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 4; ++j) {
            // Off the grid of round numbers a little, so that no ray runs exactly along the seam at x = 0.
            const float x = glm::mix(area.low.x, area.high.x, float(i) / 6) + 0.0013f;
            const float y = glm::mix(area.low.y, area.high.y, float(j) / 4);
            const std::optional<Hit> hit = FirstHitFromAbove(meshes, x, y, hidden);
            ASSERT_TRUE(hit) << area.what << " at " << x << ", " << y;
            // Low hits are in a crease between arm and chest, or on the table below.
            EXPECT_TRUE(IsBareSkin(hit->mesh) && hit->point.z > -0.3f)
                << area.what << " at " << x << ", " << y << ": " << hit->mesh << " at z " << hit->point.z;
        }
}

// All twelve, three at a time.
std::vector<std::string> BakeAllPatients() {
    std::vector<std::string> models(AllPatientLooks().size());
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t k = next++; k < models.size(); k = next++) models[k] = BakedModel(AllPatientLooks()[k].number);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) threads.emplace_back(worker);
    for (auto& thread : threads) thread.join();
    return models;
}

TEST(Patients, HaveTheirPartsLandmarksAndBareSkinUnderEveryTargetLine) {
    const std::vector<std::string> models = BakeAllPatients();
    for (const PatientLook& look : AllPatientLooks()) {
        SCOPED_TRACE("patient " + std::to_string(look.number));
        const std::vector<Mesh> meshes = ReadGlb(models[size_t(look.number - 1)]);
        std::set<std::string> names;
        size_t shown = 0;
        const std::set<std::string> hidden = HiddenAtRest(meshes);
        for (const Mesh& mesh : meshes) {
            names.insert(mesh.name);
            if (!hidden.contains(mesh.name)) shown += mesh.TriangleCount();
        }
        std::vector<std::string> expected = {
            "Head",      "Shadow",     "BodyLeft",    "BodyRight",        "EyeLeft",           "EyeRight", "IrisLeft",
            "IrisRight", "EyelidLeft", "EyelidRight", "EyelidLeftClosed", "EyelidRightClosed", "BrowLeft", "BrowRight",
            "Mouth",     "Hair",       "Cap",         "Shorts",           "Waistband"};
        if (look.female) expected.push_back("Top");
        if (!look.separateLimbs) expected.push_back("DripTape");  // else the left forearm carries it
        if (look.separateLimbs)
            for (const char* limb : {"ArmLeft", "ArmRight", "LegLeft", "LegRight"})
                for (const char* kind : {"", "Diseased", "Cut", "Shadow"}) expected.push_back(std::string(limb) + kind);
        for (const std::string& name : expected) EXPECT_TRUE(names.contains(name)) << name;
        EXPECT_LT(shown, 25500u);

        const auto chest = FirstHitFromAbove(meshes, 0, 3, hidden);
        ASSERT_TRUE(chest);
        EXPECT_NEAR(chest->point.z, 0.9f, 0.25f) << "skin over the heart";
        float lowest = 1e9f, highest = -1e9f, footmost = 1e9f;
        for (const Mesh& mesh : meshes) {
            if (!IsBareSkin(mesh.name)) continue;
            for (const Vertex& v : mesh.vertices) {
                lowest = std::min(lowest, v.position.z);
                highest = std::max(highest, v.position.y);
                footmost = std::min(footmost, v.position.y);
            }
        }
        EXPECT_GT(lowest, -1.25f) << "the back lies on the table top at z -0.97";
        EXPECT_NEAR(footmost, -9.1f, 0.25f) << "the feet";
        EXPECT_GT(highest, 7.3f) << "the top of the head";

        for (const SkinArea& area : kTargetAreas)
            if (!area.menOnly || !look.female) ExpectOnBareSkin(meshes, area, hidden);
    }
}

TEST(Patients, BakeToTheSameBytesEveryTime) { EXPECT_EQ(BakedModel(11), BakedModel(11)); }

}  // namespace
}  // namespace art
