/*
 * Starts the services over a store in memory, in some tests seeded beforehand, and compares what
 * DataManager reports with what the store holds. Seeds have to be written before StartServices,
 * because the services read them as they wake; later changes go through the setters. The second
 * fixture makes a folder of copied tables the only resource root, damages or removes one table at
 * a time and expects a DataError or a game that does not move on.
 */
#include "core/data_manager.h"

#include <climits>

#include <gtest/gtest.h>

#include "core/game_start.h"
#include "core/text_table.h"
#include "core_world.h"
#include "platform/data/data_error.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "tests/platform/prefs/temp_folder.h"

namespace tests {
namespace {

using T = DataManager::ShopToolType;

class DataManagerTest : public ::testing::Test {
protected:
    CoreWorld w;
};

TEST_F(DataManagerTest, AFirstStartWritesEveryStoredDefaultOfTheKeyTable) {
    w.StartServices();
    w.Frames();
    auto& store = w.store();
    // One frame after the start the defaults are not only set but also saved.
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Walks the key table itself, so a new row owned by DataManager is checked without a change
    // here. A key must exist exactly when its row says Stored; one with another rule must still be
    // absent after the start.
    for (const StoredKey& key : kStoredKeys) {
        if (key.owner != "DataManager") continue;
        SCOPED_TRACE(std::string(key.name));
        EXPECT_EQ(store.HasKey(key.name), key.absent == OnAbsent::Stored);
        if (key.absent != OnAbsent::Stored) continue;
        if (key.encoding == Encoding::Integer) {
            EXPECT_EQ(store.GetInt(key.name), int(key.value));
        } else if (key.kind == DefaultKind::Now) {
            // Times are kept as decimal text, here the seconds of the test clock at the first
            // start.
            EXPECT_EQ(store.GetString(key.name), std::to_string(kMorning));
        } else {
            EXPECT_EQ(store.GetString(key.name), "0");
        }
    }
    EXPECT_TRUE(store.HasKey("Unlock-4"));
    EXPECT_FALSE(store.HasKey("Unlock0"));
    EXPECT_TRUE(w.data().IsFirstPlay());
    EXPECT_EQ(DataManager::FirstStartTime, kMorning);
    // Tool types 8 to 12 begin with one piece and the others from 1 to 17 with none.
    for (int t = 1; t <= 17; t++) EXPECT_EQ(w.data().GetToolNum(T(t)), t >= 8 && t <= 12 ? 1 : 0) << t;
}

TEST_F(DataManagerTest, AValueOfTheWrongTypeOrAnUnparsableNumberReadsAsItsDefaultAndStaysStored) {
    auto& store = w.store();
    // The seeds cover different faults: text where an integer belongs, text that is no number, and
    // a float where text belongs. CashNum is valid and " 12 " still parses in spite of its spaces,
    // so both are kept.
    store.SetString("EnergyNum", "lots");
    store.SetInt("CashNum", 50);
    store.SetString("StartTime", "yesterday");
    store.SetFloat("SaleTime", 3.5f);
    store.SetString("LastGetBonusDay", " 12 ");
    w.StartServices();
    EXPECT_EQ(w.data().EnergyNum(), 8);
    EXPECT_EQ(w.data().CashNum(), 50);
    EXPECT_EQ(DataManager::FirstStartTime, kMorning);
    // The default of 518400 seconds is six days.
    EXPECT_EQ(w.data().SaleTime(), 518400);
    EXPECT_EQ(w.data().LastGetBonusDay(), 12);
    // Falling back to a default does not write it back, so the unreadable text is still in the
    // store.
    EXPECT_EQ(store.GetString("EnergyNum"), "lots");
    EXPECT_EQ(store.GetString("StartTime"), "yesterday");
}

TEST_F(DataManagerTest, DefibrillatorChargesBecomeCashAtEveryStart) {
    w.store().SetInt("ShopToolType13", 3);
    w.store().SetInt("CashNum", 100);
    w.StartServices();
    // Three charges turn into 6000 on top of the 100 already there, which is 2000 for each charge,
    // and the stock of charges drops to zero.
    EXPECT_EQ(w.data().CashNum(), 6100);
    EXPECT_EQ(w.data().GetToolNum(T::AED), 0);
}

TEST_F(DataManagerTest, CashEnergyAndStockSaturateAndNeverFallBelowTheirFloor) {
    w.StartServices();
    DataManager& d = w.data();
    std::vector<float> before;
    // The handler receives the value from before the change: 8 when the energy goes to 0, then 0
    // when it goes to 40. The second entry is 0 and not -5, because the floor was applied first.
    d.OnEnergyChange.Subscribe(w.startup->GetComponent<DataManager>().get(), [&](float v) { before.push_back(v); });
    d.SetEnergyNum(-5);
    EXPECT_EQ(d.EnergyNum(), 0);
    d.SetEnergyNum(40);
    EXPECT_EQ(d.EnergyNum(), 40);
    EXPECT_EQ(before, (std::vector<float>{8, 0}));
    d.SetCashNum(INT_MAX - 10);
    // The plain sum would pass INT_MAX, and overflow of a signed int is undefined in C++, so the
    // result has to stop at the limit.
    d.AddCashNum(350000);
    EXPECT_EQ(d.CashNum(), INT_MAX);
    EXPECT_EQ(w.store().GetInt("CashNum"), INT_MAX);
    d.SetToolNum(T::BloodBag, INT_MAX);
    // SetToolNum adds its number to the stock instead of replacing it. The 20 therefore meets a
    // full stock, which stays at INT_MAX.
    d.SetToolNum(T::BloodBag, 20);
    EXPECT_EQ(d.GetToolNum(T::BloodBag), INT_MAX);
    // LowKnife starts with one piece and cannot go below that, so taking one away changes nothing
    // and no key is written.
    d.SetToolNum(T::LowKnife, -1);
    EXPECT_EQ(d.GetToolNum(T::LowKnife), 1);
    EXPECT_FALSE(w.store().HasKey("ShopToolType8"));
}

TEST_F(DataManagerTest, EquippingOneToolOfAPairUnequipsTheOther) {
    w.StartServices();
    DataManager& d = w.data();
    d.SetToolEquipped(T::Knife);
    // The equipped tools are bits of one number. 1922 is 1920 + 2 with Knife equipped, and 1984
    // below is 1920 + 64 with LowKnife; the swap clears one bit, sets the other and leaves the
    // 1920 alone.
    EXPECT_EQ(d.equippedTool, 1922);
    EXPECT_TRUE(d.IsToolEquipped(T::Knife));
    EXPECT_FALSE(d.IsToolEquipped(T::LowKnife));
    // Lists tools that are equipped but out of stock. Knife is equipped with none in stock, and it
    // leaves the list once two are added.
    EXPECT_EQ(d.CheckShopToolNum(), std::vector<T>{T::Knife});
    d.SetToolNum(T::Knife, 2);
    EXPECT_TRUE(d.CheckShopToolNum().empty());
    d.SetToolEquipped(T::LowKnife);
    EXPECT_EQ(w.store().GetInt("EquippedTool"), 1984);
    d.SetToolEquipped(T::Drill);
    EXPECT_FALSE(d.IsToolEquipped(T::Drill));
    EXPECT_EQ(d.equippedTool, 1984);
}

TEST_F(DataManagerTest, MissingTodayBattleFieldClearsAllNineTodayCounters) {
    // Eight counters are seeded and TodayBattleField, the ninth, is left out; its absence is what
    // causes the others to be cleared.
    for (auto name : {"TodayCompleteNum", "TodayFailNum", "TodayCTNum", "TodayChuChanNum", "TodayHospital",
                      "TodayElevator", "TodayAmbulance", "LowHealthFinish"}) {
        w.store().SetInt(name, 4);
    }
    w.StartServices();
    EXPECT_EQ(w.data().TodayFailNum(), 0);
    // Asking with a default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(w.store().GetInt("TodayHospital", -1), 0);
    EXPECT_EQ(w.store().GetInt("TodayBattleField", -1), 0);
}

TEST_F(DataManagerTest, AWinCountsTowardsTheSceneKindOfItsSlot) {
    w.StartServices();
    w.Frames();
    // FakePlaying registers itself as the playing screen when it wakes, so the services have a
    // screen to talk to during a win.
    w.world.CreateObject("Playing")->AddComponent<FakePlaying>();
    DataManager& d = w.data();
    // The index must be set before the win is recorded, because the setter picks the counter from
    // the level current at that moment.
    d.curLevelIndex = 7;  // a battlefield rescue
    d.SetOperationCompletenum(d.OperationCompletenum() + 1);
    EXPECT_EQ(d.RescueNum(), 1);
    EXPECT_EQ(d.TodayBattleField(), 1);
    d.curLevelIndex = 0;  // the operating room
    d.SetOperationCompletenum(d.OperationCompletenum() + 1);
    EXPECT_EQ(d.TodayHospital(), 1);
    d.curLevelIndex = 70;  // past the level-type table: a win of the day only
    d.SetOperationCompletenum(d.OperationCompletenum() + 1);
    EXPECT_EQ(d.TodayCompleteNum(), 3);
    EXPECT_EQ(w.store().GetInt("OperationCompleteNum"), 3);
}

TEST_F(DataManagerTest, SmallRulesOfTheSetters) {
    w.StartServices();
    DataManager& d = w.data();
    d.SetContinousDailyBonus(8);
    // A run of 8 days is stored as 0.
    EXPECT_EQ(w.store().GetInt("ContinousDailyBonus"), 0);
    // Takes seconds but stores whole days: 432100 / 86400 gives 5, and the remaining 100 seconds
    // are cut off.
    d.SetLastGetBonusDay(86400 * 5 + 100);
    EXPECT_EQ(w.store().GetString("LastGetBonusDay"), "5");
    d.SetLevelStar(3, 7);
    d.SetLevelStar(-4, 2);
    // The 7 asked for level 3 counts as 3 stars, and the 2 of level -4 make the total 5.
    EXPECT_EQ(d.TotalStarNum(), 5);
    d.SetHasShowRating(false);
    // Setting false creates no key.
    EXPECT_FALSE(w.store().HasKey("ShowRating"));
    d.SetHasShowRating(true);
    EXPECT_TRUE(w.store().HasKey("ShowRating"));
    d.SetIsFirstBackMainTable(true);
    EXPECT_TRUE(d.IsFirstBackMainTable());
    for (int level : {3, 7, 10, 11, -1, -4}) {
        d.curLevelIndex = level;
        EXPECT_FALSE(d.IsTutorialLevel()) << level;
    }
    d.curLevelIndex = 9;
    EXPECT_TRUE(d.IsTutorialLevel());
}

// A table fault is reported with the table, its line and what was expected, and the game does not start.
class TableFaultTest : public ::testing::Test {
protected:
    // The tables are copied while the usual roots are still in force, since Find searches them.
    // Afterwards the folder is the only root, so a table removed from it cannot be found in the
    // game's own resources.
    void SetUp() override {
        auto tables = folder / "tables";
        std::filesystem::create_directories(tables);
        for (auto name :
             {"ScenceIndex", "ExpertStep", "StarNumToUnlock", "LevelTime", "LevelBleeding", "Achievement"}) {
            std::filesystem::copy(engine::Resources::Find(TextTable::FileOf(name)),
                                  tables / (std::string(name) + ".txt"));
        }
        saved = engine::Resources::roots();
        engine::Resources::SetRoots({folder.Path()});
    }
    // The roots are static and would otherwise stay changed for later tests.
    void TearDown() override { engine::Resources::SetRoots(saved); }
    // Opening the stream empties the old file, so the text replaces the whole table. The temporary
    // stream closes at the end of the statement, which puts the text on disk before the next read.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / ("tables/" + name + ".txt")) << text;
    }
    TempFolder folder;
    std::vector<std::filesystem::path> saved;
};

TEST_F(TableFaultTest, TablesNameTheirFileLineAndWhatWasExpected) {
    std::string tooManyKinds = "1";
    for (int i = 1; i < 49; i++) tooManyKinds += "\n1";
    struct Case {
        std::string table, text, message;
    };
    // The 18O of the first case ends in a letter O. A table that stops too early is reported at
    // the first missing line, as an empty value.
    for (const Case& c : std::vector<Case>{
             {"LevelTime", "180\n18O\n90", "tables/LevelTime.txt:2: a whole number, not \"18O\""},
             {"LevelTime", "180\n", "tables/LevelTime.txt:2: a whole number, not \"\""},
             {"ExpertStep", "1,12,2\n1,,2", "tables/ExpertStep.txt:2: a whole number, not \"\""},
             {"ScenceIndex", tooManyKinds, "tables/ScenceIndex.txt:49: no more than 48 lines"},
             {"Achievement", "Win @ today#1#3#100#1", "tables/Achievement.txt:1: 20 lines"},
         }) {
        SCOPED_TRACE(c.table);
        std::string original = engine::Resources::ReadText(TextTable::FileOf(c.table));
        Write(c.table, c.text);
        // CoreWorld rethrows errors, which is how a DataError reaches the catch below, whether it
        // comes up on waking or in the first frame.
        CoreWorld w;
        try {
            w.StartServices();
            w.Frames();
            ADD_FAILURE() << "no fault";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        // Restores the table so that the next case has a single fault.
        Write(c.table, original);
    }
    struct Line {
        std::string text, message;
    };
    for (const Line& c : std::vector<Line>{{"Win today#1#1#100#1", "one '@'"},
                                           {"Win @ today#1#3#100#1", "a reward type of 1 (cash) or 2 (energy)"},
                                           {"Win @ today#1#1#100", "five fields"}}) {
        std::string table = engine::Resources::ReadText(TextTable::FileOf("Achievement"));
        Write("Achievement", table.replace(table.rfind('\n') + 1, std::string::npos, c.text));
        try {
            AchievementMgr::ReadTable();
            ADD_FAILURE() << c.text;
        } catch (const engine::DataError& e) {
            std::string what = e.what();
            EXPECT_EQ(what.find("tables/Achievement.txt:20: "), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST_F(TableFaultTest, AMissingTableStopsTheStart) {
    for (auto name : {"StarNumToUnlock", "Achievement"}) {
        SCOPED_TRACE(name);
        std::string original = engine::Resources::ReadText(TextTable::FileOf(name));
        std::filesystem::remove(folder / TextTable::FileOf(name));
        CoreWorld w;
        // Errors are logged instead of thrown here, so the frames go on and the error count and
        // loadLevel show the outcome. The count is static, hence the resets on both sides.
        w.world.rethrowErrors = false;
        engine::Log::ResetErrorCount();
        w.StartServices();
        w.world.CreateObject("Start")->AddComponent<GameStart>();
        w.Frames(3);
        EXPECT_GE(engine::Log::errorCount(), 2);
        EXPECT_EQ(UIManager::Instance->loadLevel, 0);
        engine::Log::ResetErrorCount();
        Write(name, original);
    }
}

}  // namespace
}  // namespace tests
