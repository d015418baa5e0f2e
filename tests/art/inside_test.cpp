// The reference body keeps the promises that the game's code and its templates rely on: a mesh for every part
// that is moved, hidden or hit; cut points that can be seen and reached; cut lines where the code cuts; ribs in
// linked pieces over every chest dive; and views within the triangle budget.
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "art/inside/abdomen.h"
#include "art/inside/inside_looks.h"
#include "tests/art/recipe_output.h"

namespace art {
namespace {

class ReferenceBody : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const Files files = BakeRecipe("inside/body");
        meshes_ = new std::map<std::string, Mesh>(MeshesOf(files.at("models/inside/body.glb")));
        table_ = new std::string(files.at("models/inside/body.yaml"));
        places_ = new std::map<std::string, glm::vec3>(PositionsIn(*table_));
    }
    static void TearDownTestSuite() {
        delete meshes_;
        delete table_;
        delete places_;
    }

    // A mesh in the body's space: its object's place added back (and the stomach's scale).
    static Mesh InBody(const std::string& name) {
        Mesh mesh = meshes_->at(name);
        const float scale = name.rfind("Stomach", 0) == 0 && name.find("CutPoint") == std::string::npos &&
                                    name.find("Mark") == std::string::npos
                                ? kStomachScale
                                : 1;
        return mesh.Transform(Translation(places_->at(name)) * Scaling(glm::vec3(scale)));
    }

    // The highest point of the solid parts (not looks, markers or the removed `except`) near (x, y).
    static std::pair<float, std::string> Topmost(glm::vec2 at, float radius, const std::vector<std::string>& except) {
        std::pair<float, std::string> top{-1e9f, ""};
        for (const auto& [name, mesh] : *meshes_) {
            if (!places_->count(name) || name.find("CutPoint") != std::string::npos ||
                name.find("Mark") != std::string::npos)
                continue;
            bool skipped = false;
            for (const std::string& prefix : except) skipped = skipped || name.rfind(prefix, 0) == 0;
            if (skipped) continue;
            for (const Vertex& v : InBody(name).vertices)
                if (glm::distance(glm::vec2(v.position), at) < radius && v.position.z > top.first)
                    top = {v.position.z, name};
        }
        return top;
    }

    static std::map<std::string, Mesh>* meshes_;
    static std::string* table_;
    static std::map<std::string, glm::vec3>* places_;
};

std::map<std::string, Mesh>* ReferenceBody::meshes_ = nullptr;
std::string* ReferenceBody::table_ = nullptr;
std::map<std::string, glm::vec3>* ReferenceBody::places_ = nullptr;

const std::vector<std::string> kRibsAndSkull = {"Rib", "Sternum", "Collarbone", "Skull"};

TEST_F(ReferenceBody, HasAMeshAndAPlaceForEveryPartTheGameUses) {
    std::vector<std::string> names = {
        "Cavity",   "Heart",     "LiverLeft",  "LiverMid",     "LiverRight",       "Gallbladder",       "Stomach",
        "Spleen",   "Pancreas",  "KidneyLeft", "KidneyRight",  "AdrenalGlandLeft", "AdrenalGlandRight", "Intestine",
        "Appendix", "BrainLeft", "BrainRight", "SternumUpper", "SternumLower"};
    for (const char* side : {"Left", "Right"}) {
        for (const char* lobe : {"", "Max", "Min"}) names.push_back(fmt::format("Lung{}{}", side, lobe));
        for (int rib = 1; rib <= 5; ++rib)
            for (char piece : {'A', 'B', 'C'}) names.push_back(fmt::format("Rib{}{}{}", side, rib, piece));
    }
    for (int k = 1; k <= 4; ++k) names.push_back(fmt::format("Skull{}", k));
    for (const std::string& name : names) {
        EXPECT_TRUE(meshes_->count(name)) << name;
        EXPECT_TRUE(places_->count(name)) << name;
    }
    for (const std::string& organ : DiseasedOrgans()) EXPECT_TRUE(meshes_->count(organ + "Bad")) << organ;
    for (const std::string& organ : GhostOrgans()) EXPECT_TRUE(meshes_->count(organ + "Ghost")) << organ;
    // A look has its organ's shape and only other colours.
    const Mesh &heart = meshes_->at("Heart"), &bad = meshes_->at("HeartBad");
    ASSERT_EQ(heart.vertices.size(), bad.vertices.size());
    EXPECT_EQ(heart.vertices[7].position, bad.vertices[7].position);
    EXPECT_NE(heart.vertices[7].material.colour, bad.vertices[7].material.colour);
    EXPECT_LT(meshes_->at("StomachGhost").vertices[0].material.opacity, 1);
}

TEST_F(ReferenceBody, CutPointsAreGenerousAndNothingCoversThemOnceTheRibsAreGone) {
    int cutPoints = 0;
    for (const auto& [name, mesh] : *meshes_) {
        if (name.find("CutPoint") == std::string::npos) continue;
        ++cutPoints;
        const Mesh marker = InBody(name);
        glm::vec3 low(1e9f), high(-1e9f);
        for (const Vertex& v : marker.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        // 40 pixels at the dives' 47 pixels a unit.
        EXPECT_GT(std::min(high.x - low.x, high.y - low.y), 0.86f) << name;
        const glm::vec2 centre = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
        float markerTop = -1e9f;
        for (const Vertex& v : marker.vertices)
            if (glm::distance(glm::vec2(v.position), centre) < 0.2f) markerTop = std::max(markerTop, v.position.z);
        const auto [top, by] = Topmost(centre, 0.2f, kRibsAndSkull);
        EXPECT_GT(markerTop, top) << name << " is covered by " << by;
    }
    EXPECT_GE(cutPoints, 13);

    // The finger's box over the liver lies under the liver's cut points, or the laser would hit it first.
    const size_t box = table_->find("box: [", table_->find("  Liver: {"));
    ASSERT_NE(box, std::string::npos);
    const float boxTop =
        places_->at("Liver").z + 0.5f * std::stof(table_->substr(table_->find(',', table_->find(',', box) + 1) + 1));
    for (const char* cutPoint : {"LiverLeftCutPoint", "LiverRightCutPoint"})
        for (const Vertex& v : InBody(cutPoint).vertices) ASSERT_GT(v.position.z, boxTop) << cutPoint;
}

TEST_F(ReferenceBody, StomachAndIntestineSitWhereTheGameCutsThemAndNothingCoversTheirLines) {
    EXPECT_NEAR(glm::distance(places_->at("Stomach"), kStomachOrigin), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(places_->at("Intestine"), kIntestineOrigin), 0, 1e-3f);
    struct Line {
        std::string organ;
        glm::vec2 from, to;
    };
    // The code's cut lines, from world into the body's space.
    for (const Line& line :
         {Line{"Stomach", {-2.133f, 67.9f}, {-1.314f, 66.72f}}, Line{"Intestine", {3.83f, 60.5f}, {3.83f, 58.96f}}})
        for (float t : {0.0f, 0.5f, 1.0f}) {
            const auto [top, by] = Topmost(glm::mix(line.from, line.to, t), 0.15f, {});
            EXPECT_EQ(by.rfind(line.organ, 0), 0u) << line.organ << " at " << t << " is under " << by;
        }
}

TEST_F(ReferenceBody, RibsAreLinkedPiecesAndEnoughAreInReachFromEveryChestDive) {
    const size_t bones = table_->find("bones:"), looks = table_->find("looks:");
    ASSERT_NE(bones, std::string::npos);
    const std::string links = table_->substr(bones, looks - bones);
    for (const auto& [name, place] : *places_)
        if (name.rfind("Rib", 0) == 0) {
            EXPECT_NE(links.find("  " + name + ": {neighbours: ["), std::string::npos) << name;
            EXPECT_NE(table_->find("  " + name + ": {parent: TutorialBone"), std::string::npos) << name;
        }
    // Heart, lungs (upper and lower) and liver: pieces whose middle is in the view's central area.
    for (glm::vec2 dive : {glm::vec2(0, 73.8f), glm::vec2(4.2f, 74.5f), glm::vec2(-4.3f, 71.4f), glm::vec2(2.9f, 66.6f),
                           glm::vec2(-1, 68.6f)}) {
        int inReach = 0;
        for (const auto& [name, place] : *places_)
            if ((name.rfind("Rib", 0) == 0 || name.rfind("Sternum", 0) == 0) && std::abs(place.x - dive.x) < 4.5f &&
                std::abs(place.y - dive.y) < 6)
                ++inReach;
        EXPECT_GE(inReach, 5) << dive.x << ", " << dive.y;
    }
}

TEST_F(ReferenceBody, EveryDiveSeesAboutFiftyThousandTrianglesAtMost) {
    // Where each case's dive arrives; the camera sees about 10 by 17 units around it, ribs and all.
    for (glm::vec2 dive : {glm::vec2(0, 73.8f), glm::vec2(4.2f, 74.5f), glm::vec2(-4.3f, 71.4f), glm::vec2(2.9f, 66.6f),
                           glm::vec2(-1, 68.6f), glm::vec2(1.7f, 64.2f), glm::vec2(-0.9f, 65.1f), glm::vec2(-3.8f, 66),
                           glm::vec2(3.7f, 61.2f), glm::vec2(3.4f, 56.7f), glm::vec2(-0.5f, 89.3f)}) {
        size_t triangles = 0;
        for (const auto& [name, mesh] : *meshes_) {
            // Looks replace their organ; the cut points of all but the case's organs are removed when it starts.
            if (!places_->count(name) || name.find("CutPoint") != std::string::npos) continue;
            const Mesh body = InBody(name);
            bool seen = false;
            for (const Vertex& v : body.vertices)
                seen = seen || (std::abs(v.position.x - dive.x) < 5.2f && std::abs(v.position.y - dive.y) < 8.6f);
            if (seen) triangles += body.TriangleCount();
        }
        EXPECT_LE(triangles, 50000u) << dive.x << ", " << dive.y;
    }
}

TEST_F(ReferenceBody, EveryReplacementOrganIsMadeOfTheBodysMeshesAndHasAToolBarModel) {
    const Files files = BakeRecipe("inside/new_organs");
    const std::map<std::string, Mesh> icons = MeshesOf(files.at("models/inside/new_organs.glb"));
    const std::string& table = files.at("models/inside/new_organs.yaml");
    for (const char* organ : {"Heart", "KidneyLeft", "KidneyRight", "Brain", "Liver", "Stomach"}) {
        const size_t line = table.find(std::string("\n") + organ + ": {meshes: [");
        ASSERT_NE(line, std::string::npos) << organ;
        const size_t open = table.find('[', line), close = table.find(']', line);
        std::istringstream names(table.substr(open + 1, close - open - 1));
        std::string name;
        while (std::getline(names, name, ',')) {
            name.erase(0, name.find_first_not_of(' '));
            EXPECT_TRUE(meshes_->count(name)) << organ << " needs " << name;
        }
        EXPECT_TRUE(icons.count(std::string(organ) + "Icon")) << organ;
    }
}

}  // namespace
}  // namespace art
