// Every instrument has the parts that its template moves, its working tip at its origin, a tool-bar model and a
// budget that a phone can draw.
#include <gtest/gtest.h>

#include "tests/art/recipe_output.h"

namespace art {
namespace {

// The distance from `p` to the nearest point of the triangle a, b, c.
float DistanceToTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::dot(n, n);
    if (area > 1e-12f) {
        const glm::vec3 q = p - n * (glm::dot(p - a, n) / area);
        const float u = glm::dot(glm::cross(c - b, q - b), n), v = glm::dot(glm::cross(a - c, q - c), n),
                    w = glm::dot(glm::cross(b - a, q - a), n);
        if (u >= 0 && v >= 0 && w >= 0) return glm::distance(p, q);
    }
    const auto toEdge = [&](glm::vec3 e0, glm::vec3 e1) {
        const float t =
            glm::clamp(glm::dot(p - e0, e1 - e0) / std::max(glm::dot(e1 - e0, e1 - e0), 1e-12f), 0.0f, 1.0f);
        return glm::distance(p, e0 + (e1 - e0) * t);
    };
    return std::min(toEdge(a, b), std::min(toEdge(b, c), toEdge(c, a)));
}

struct Instrument {
    std::string name;
    std::vector<std::string> parts;
    bool finer;                // the shop sells a finer finish
    bool tipEachPart = false;  // several parts work at once, each with its tip at its own origin
};

const std::vector<Instrument> kInstruments = {
    {"gauze", {"Pad"}, true},
    {"hammer", {"Hammer"}, false},
    {"laser", {"Body", "Lens", "Button"}, false},
    {"scalpel", {"Knife"}, false},  // its finer finish is "LowKnife", below
    {"retractor", {"BladeLeft", "BladeRight", "Bar"}, false},
    {"needle", {"Needle", "Thread", "Holder"}, false},
    {"power_saw", {"Body", "Disc", "Trigger"}, false},
    {"hand_saw", {"Blade", "Handle"}, false},
    {"drill", {"Body", "Bit", "Trigger"}, false},
    {"syringe", {"Needle", "Barrel", "Liquid", "Plunger"}, true},
    {"swab_forceps", {"JawLeft", "JawRight", "Cotton"}, true},
    {"spray", {"Bottle", "Head", "Trigger"}, true},
    {"forceps", {"JawLeft", "JawRight", "Tray"}, false},
    {"defibrillator", {"PaddleLeft", "PaddleRight"}, false, true},
    {"blood_bag", {"Bag", "Line"}, false},
    {"adrenaline", {"Pen", "Cap"}, false},
    {"super_styptic", {"Can", "Cap"}, false},
};

TEST(Instruments, HaveTheirPartsTipAtTheOriginAndAToolBarModelWithinBudget) {
    size_t bytes = 0;
    for (const Instrument& tool : kInstruments) {
        SCOPED_TRACE(tool.name);
        const Files files = BakeRecipe("tools/" + tool.name);
        const std::string& glb = files.at("models/tools/" + tool.name + ".glb");
        bytes += glb.size();
        const std::map<std::string, Mesh> meshes = MeshesOf(glb);
        const std::map<std::string, glm::vec3> pivots = PositionsIn(files.at("models/tools/" + tool.name + ".yaml"));
        std::vector<std::vector<std::string>> finishes = {tool.parts};
        if (tool.finer) {
            finishes.emplace_back();
            for (const std::string& part : tool.parts) finishes.back().push_back(part + "Fine");
        }
        if (tool.name == "scalpel") finishes.push_back({"LowKnife"});
        for (const std::vector<std::string>& parts : finishes) {
            size_t triangles = 0;
            float nearest = 1e9f;
            for (const std::string& part : parts) {
                ASSERT_TRUE(meshes.count(part)) << part;
                const Mesh& mesh = meshes.at(part);
                triangles += mesh.TriangleCount();
                const glm::vec3 at = tool.tipEachPart ? glm::vec3(0) : -pivots.at(part);  // the tip in the part's space
                for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3)
                    nearest = std::min(nearest, DistanceToTriangle(at, mesh.vertices[mesh.indices[k]].position,
                                                                   mesh.vertices[mesh.indices[k + 1]].position,
                                                                   mesh.vertices[mesh.indices[k + 2]].position));
            }
            // The forceps' tray is a part of its own, shown low on the screen.
            if (tool.name != "forceps") {
                EXPECT_LT(nearest, 0.3f) << parts[0];
            }
            EXPECT_LT(triangles, 3600u) << parts[0];
        }
        for (const char* icon : {"Icon", "IconFine"}) {
            if (icon[4] && !tool.finer && tool.name != "scalpel") continue;
            ASSERT_TRUE(meshes.count(icon)) << icon;
            glm::vec3 low(1e9f), high(-1e9f);
            for (const Vertex& v : meshes.at(icon).vertices) {
                low = glm::min(low, v.position);
                high = glm::max(high, v.position);
            }
            EXPECT_NEAR(std::max(high.x - low.x, high.y - low.y), 3, 0.05f);
            EXPECT_LE(meshes.at(icon).TriangleCount(), 2000u);
        }
    }
    EXPECT_LT(bytes, 3u << 20);
}

}  // namespace
}  // namespace art
