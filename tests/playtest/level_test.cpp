#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/data_manager.h"
#include "menus/case_table.h"
#include "platform/scene/log.h"
#include "playtest/level_setup.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace playtest {
namespace {

// Plays a script from its level line on; returns the end state.
nlohmann::json PlayScript(const std::string& script, Options options = {}) {
    auto steps = ParseScript(script, "test.txt");
    Player player(options);
    auto level = LevelOf(steps);
    EXPECT_TRUE(level && StartAtLevel(player, *level));
    RunScript(steps, player);
    auto state = nlohmann::json::parse(player.State());
    player.Finish();
    return state;
}

TEST(Level, StartsLikeTheSlotWithTheCaseAndReplaysFromItsRecord) {
    auto record = std::filesystem::temp_directory_path() / fmt::format("level-{}.txt", getpid());
    Options options;
    options.record = record;
    auto state = PlayScript("level 20 LiverLeft_Cut\nwait 240\ntap 240 400\nwait 10\n", options);
    EXPECT_EQ(state["scene"], "OperationScence");
    EXPECT_EQ(state["level"], 20);
    EXPECT_EQ(state["case"], "LiverLeft_Cut");
    EXPECT_EQ(state["energy"], 7);  // the start took one, as a tap on the slot does
    EXPECT_EQ(state["health"], 4000);
    EXPECT_EQ(state["errors"], 0);

    std::ifstream in(record);
    std::string recorded((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(record);
    EXPECT_EQ(recorded.substr(0, recorded.find('\n')), "level 20 LiverLeft_Cut");
    options.record.clear();
    EXPECT_EQ(PlayScript(recorded, options), state);
}

// The case sheet tells of the chosen case, not of the one that the slot would have dealt.
TEST(Level, AChosenCaseBringsItsOwnSheetTexts) {
    Player player(Options{});
    ASSERT_TRUE(StartAtLevel(player, {10, DiseaseMgr::DiseaseType::Brain_Change, false}));
    const DataManager& data = *DataManager::Instance;
    int brainLine = CaseTable::TextLineIndex(37);  // the first slot that deals the brain
    EXPECT_EQ(data.descriptionStr, CaseTable::GetDiseaseDescription(brainLine));
    EXPECT_EQ(data.operationStr, CaseTable::GetOperationStr(brainLine));
    EXPECT_NE(data.descriptionStr, CaseTable::GetDiseaseDescription(CaseTable::TextLineIndex(10)));
    player.Finish();
}

// The level select holds three pages of slots of the same names; a name taps the slot of the page in view, and a
// swipe given in shares of a widget turns the page on any screen.
TEST(Script, TapOnAndSwipeFindTheWidgetInViewOnEveryScreen) {
    for (engine::ivec2 size : {engine::ivec2(480, 800), engine::ivec2(1080, 2400)}) {
        Player player(Options{.size = size});
        ASSERT_TRUE(ReachTheTable(player, {0, std::nullopt, false}));
        // The day's bonus closed, page 0 opens in the middle; the training page beside it holds a "Slot1" too.
        // Slot 1 is locked.
        RunScript(ParseScript("wait 45\ntap-on Close\nwait 30\ntap-on Open\nwait 60\ntap-on Slot1/Folder\nwait 40\n",
                              "test.txt"),
                  player);
        auto state = nlohmann::json::parse(player.State());
        EXPECT_EQ(state["screens"], nlohmann::json::parse(R"(["LevelSelect", "Notice"])")) << size.x;
        // Back to the training page, whose first slot is the first training operation.
        RunScript(
            ParseScript("tap-on No\nwait 30\nswipe Mat 40 0\nwait 40\ntap-on Slot1/Folder\nwait 60\n", "test.txt"),
            player);
        EXPECT_EQ(nlohmann::json::parse(player.State())["level"], -4) << size.x;
        EXPECT_EQ(player.Finish(), 0);
    }
}

TEST(Level, TheLevelLineSaysWhatTheStartWas) {
    for (const char* line : {"level -4", "level 20 LiverLeft_Cut", "level 0 expert", "level 5 Spleen_Excise expert",
                             "level 3 aids", "level 7 ForeignBody expert aids"}) {
        auto choice = LevelOf(ParseScript(line, "test.txt"));
        ASSERT_TRUE(choice) << line;
        EXPECT_EQ(choice->Line(), line);
    }
}

TEST(Level, RefusesALevelOrCaseThatNoSlotHas) {
    EXPECT_EQ(CheckChoice({-1, {}, false}), "there is no level -1: the levels are -4 to -2 and 0 to 63");
    EXPECT_EQ(CheckChoice({64, {}, false}), "there is no level 64: the levels are -4 to -2 and 0 to 63");
    EXPECT_EQ(CheckChoice({5, DiseaseMgr::DiseaseType::LungLeft_Excise, false}),
              "no patient gets the case LungLeft_Excise in play");
    EXPECT_EQ(CheckChoice({5, DiseaseMgr::DiseaseType::Spleen_Excise, false}), "");
}

}  // namespace
}  // namespace playtest
