// The first start of the game, from the first scene through the loading scene to the main table.
#include <gtest/gtest.h>

#include "core_world.h"
#include "platform/audio/audio.h"
#include "platform/data/scenes.h"
#include "platform/data/templates.h"
#include "platform/ui/widgets.h"

namespace tests {
namespace {

TEST(StartUp, TheFirstSceneGoesThroughTheLoadingSceneToTheMainTableAndWritesTheSave) {
    CoreWorld w;
    w.world.Provide(std::make_unique<engine::Widgets>());
    w.world.Provide(std::make_unique<engine::Audio>(""));  // the main table sets up its players on the first visit
    engine::YamlScenes scenes;
    w.world.SetSceneSource(&scenes);
    w.world.LoadScene(0);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 200 && w.world.activeSceneName() != "MainUI"; frame++) {
        w.Frames();
        if (seen.empty() || seen.back() != w.world.activeSceneName()) seen.push_back(w.world.activeSceneName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Start", "Loading", "MainUI"}));
    EXPECT_EQ(w.host->CallCount("internalHideFakeLoading"), 1);
    EXPECT_EQ(w.host->CallCount("internalCreateBilling"), 1);
    // The start-up object and its services outlive the scenes they started in.
    ASSERT_TRUE(UIManager::Instance);
    EXPECT_TRUE(DataManager::Instance && Platform::Instance && AchievementMgr::Instance && DiseaseMgr::Instance);
    EXPECT_EQ(UIManager::Instance->loadLevel, UIManager::MainUIScene);
    EXPECT_EQ(w.store().GetInt("EnergyNum"), 8);
    EXPECT_EQ(w.store().GetString("AchieveStartDay"), std::to_string(kMorning / 86400));
    engine::Templates::Forget();
}

}  // namespace
}  // namespace tests
