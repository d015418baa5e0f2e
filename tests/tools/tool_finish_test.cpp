// The five consumables show the shop's finer model when it is equipped, and the basic one otherwise.
#include <gtest/gtest.h>

#include "instrument_world.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace tests {
namespace {

using Type = DataManager::ShopToolType;

struct FinishWorld : InstrumentWorld {
    FinishWorld() : InstrumentWorld(10, 1, D::Heart_Change) {}
    // Removes the world's own templates for these three so that the real instruments are loaded;
    // it has to run before Take. A file that is not there is no error for remove.
    static void UseRealTools(OperationWorld& w) {
        for (auto name : {"Knife", "TweezersCutton", "Bandage"}) {
            std::filesystem::remove(w.folder / ("templates/Tools/" + std::string(name) + ".yaml"));
        }
    }
};

// The instrument's model parts that show: meshes of the baked instruments on active objects with their renderer on.
std::vector<std::string> ShownParts(engine::Object& tool) {
    std::vector<std::string> parts;
    tool.ForEachInTree([&](engine::Object& o) {
        auto filter = o.GetComponent<engine::MeshFilter>();
        auto renderer = o.GetComponent<engine::MeshRenderer>();
        // A part hidden in whichever way, by its renderer, by itself or by an inactive parent,
        // does not count as shown.
        if (!filter || !filter->sharedMesh || !renderer || !renderer->enabled() || !o.activeInHierarchy()) return;
        const std::string& name = filter->sharedMesh->name;
        // Only a name that has a '#' and lies outside models/tools/ is skipped. The part is what
        // follows the '#': "models/tools/a#b" gives "b". Without a '#', npos + 1 wraps to 0 and
        // the whole name is kept.
        if (name.find("models/tools/") != std::string::npos || name.find('#') == std::string::npos)
            parts.push_back(name.substr(name.find('#') + 1));
    });
    return parts;
}

// The mesh LowKnife belongs to the fine knife, although the shop type LowKnife is the basic one.
bool IsFine(const std::string& part) { return part.ends_with("Fine") || part == "LowKnife"; }

TEST(ToolFinish, EachConsumableShowsOnlyTheFinishThatIsEquipped) {
    struct Case {
        const char* tool;
        Type premium, basic;
    };
    for (bool fine : {true, false}) {
        for (const Case& c : std::vector<Case>{{"Knife", Type::Knife, Type::LowKnife},
                                               {"Syrine", Type::NeedleA, Type::LowSyrine},
                                               {"TweezersCutton", Type::Tweezers, Type::LowTweezers},
                                               {"Spray", Type::Spray, Type::LowSpray},
                                               {"Bandage", Type::Bandage, Type::LowBandage}}) {
            SCOPED_TRACE(std::string(c.tool) + (fine ? " fine" : " basic"));
            // A fresh world for each pair, so that nothing equipped carries over to the next.
            FinishWorld w;
            FinishWorld::UseRealTools(w);
            // The finer one is in stock in both runs, so the basic run shows that equipping
            // decides, not owning.
            w.data().SetToolNum(c.premium, 3);
            w.data().SetToolEquipped(fine ? c.premium : c.basic);
            w.Press({240, 380});
            auto tool = w.Take(c.tool);
            w.Frames(3);
            ASSERT_TRUE(tool);
            std::vector<std::string> parts = ShownParts(*tool);
            // Without this an instrument that shows nothing would pass, as the loop below would
            // have nothing to check.
            ASSERT_FALSE(parts.empty());
            // Compared in both directions, so a model that shows both finishes at once fails in
            // either run.
            for (const std::string& part : parts) EXPECT_EQ(IsFine(part), fine) << part;
        }
    }
}

}  // namespace
}  // namespace tests
