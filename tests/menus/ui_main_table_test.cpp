/*
 * Checks the main table's energy and offer clocks, its counters, the medal, the profile mark, what
 * opens by itself on a visit, and the buttons that lead to other screens. The fixture builds the
 * table by hand and runs a few frames so that it opens. Things decided on opening are tested by
 * entering again with changed data; the clocks are tested by moving the world's time and ticking
 * the open table. Game data and the offer's static start time are shared, so destroying a table
 * between cases does not reset them.
 */
#include "menus/ui_main_table.h"

#include <gtest/gtest.h>

#include "menus_world.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

// The main table with the widgets its clocks and counters write to, and a door for each screen it opens.
class MainTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto name : {"DailyReward", "PlayerProfile", "LevelSelect"}) m.WriteScreen(name, "StandInScreen");
    }
    // By default this is a later visit of the run. Such a visit may open the day's offer, so a
    // test that counts panels must allow for it.
    UIMainTable& Enter(bool firstOfRun = false) {
        m.data().isFirstIn = firstOfRun;
        auto obj = m.w.world.CreateObject("MainTable", m.root);
        obj->AddComponent<engine::Panel>();
        auto table = obj->AddComponent<UIMainTable>();
        auto label = [&](const char* name) { return Child(obj, name)->AddComponent<engine::Label>(); };
        table->energyTimeLabel = label("EnergyTime");
        table->energyNumLabel = label("Energy");
        table->saleTimeLabel = label("SaleTime");
        table->cashNum = label("Cash");
        table->medalSprite = Child(obj, "Medal")->AddComponent<engine::Sprite>();
        // Loops over pointers to the table's own fields, so assigning through `door` fills in the
        // five buttons.
        for (auto* door : {&table->shopBtn, &table->settingBtn, &table->saleBtn, &table->patientProfileBtn,
                           &table->playerProfileBtn}) {
            *door = Child(obj, "Door");
            (*door)->AddComponent<engine::WidgetCollider>();
        }
        table->ganTanHao = Child(obj, "Mark");
        // No field refers to this child, so the table can find it just through the hierarchy.
        Child(obj, "FakeLoading");
        m.w.Frames(3);
        return *table;
    }
    engine::Handle<engine::Object> Child(engine::Handle<engine::Object> parent, const char* name) {
        return m.w.world.CreateObject(name, parent);
    }
    // One call updates both the energy clock and the offer's, so a test need not wait for the
    // table's own timer.
    void Tick(UIMainTable& table) { table.SetEnergyTime(); }
    MenusWorld m;
};

// The mark on the profile button points at a reward there; losses count towards achievements that the profile does
// not list, and a lost patient alone must not light it.
TEST_F(MainTableTest, TheProfileMarkShowsOnlyForAnAchievementThatTheProfileLetsBeClaimed) {
    m.data().SetTodayFailNum(1);
    UIMainTable& unlisted = Enter();
    EXPECT_FALSE(unlisted.ganTanHao->activeSelf());
    // The mark is decided when the table opens, so the changed count needs a new table.
    m.w.world.Destroy(unlisted.gameObject());
    m.data().SetTodayCompleteNum(1);
    UIMainTable& listed = Enter();
    EXPECT_TRUE(listed.ganTanHao->activeSelf());
}

// Energy comes back a point every ten minutes up to 8, and the part of a period already gone carries over.
TEST_F(MainTableTest, TheEnergyClockCatchesUpFromTheStoredPeriodStart) {
    struct Case {
        int energy;
        int64_t since;  // seconds since the period began
        int energyAfter;
        int64_t startAgo;
        std::string label;
        bool shown;
    };
    // In the first row 1300 s are two periods of 600 and 100 over: energy goes from 3 to 5, and
    // 500 s remain, shown as 08:20. A full or overfull store gains nothing, keeps its extra point
    // and restarts the period. A start 30 s in the future is moved to now. In the last row 100000
    // s would give 166 points; the gain stops at 8, but the 400 s left over still count.
    for (const Case& c : std::vector<Case>{{3, 1300, 5, 100, "08:20", true},
                                           {8, 50, 8, 0, "10:00", false},
                                           {9, 5000, 9, 0, "10:00", false},
                                           {7, -30, 7, 0, "10:00", true},
                                           {2, 100000, 8, 400, "03:20", true}}) {
        SCOPED_TRACE(testing::Message() << c.energy << " after " << c.since << " s");
        // Enter runs frames, which could already move the clock, so the case's values are written
        // after it.
        UIMainTable& table = Enter();
        m.data().SetEnergyNum(c.energy);
        m.data().SetLastGiveEnergyTime(m.w.seconds - c.since);
        Tick(table);
        EXPECT_EQ(m.data().EnergyNum(), c.energyAfter);
        EXPECT_EQ(m.w.seconds - m.data().LastGiveEnergyTime(), c.startAgo);
        // The new start must reach the save as well, or the same time would be paid out again
        // after a restart.
        EXPECT_EQ(m.w.store().GetString("LastGiveEnergyTime"), std::to_string(m.data().LastGiveEnergyTime()));
        EXPECT_EQ(table.energyTimeLabel->text(), c.label);
        EXPECT_EQ(table.energyTimeLabel->enabled(), c.shown);
        m.w.world.Destroy(table.gameObject());
    }
}

TEST_F(MainTableTest, TheOfferCountsDownItsTwoDayWindowsAndItsButtonGoesWhenItEnds) {
    UIMainTable& table = Enter();
    struct Case {
        int64_t since;
        int window;
        std::string label;
    };
    // The offer lasts three windows of 172800 s, numbered 2, 1, 0. At 172800 + 61 s the second
    // window has run for 61 s, which leaves 47:58:59. At 518399 s one second of the last window is
    // left.
    for (const Case& c : std::vector<Case>{
             {1, 2, "47:59:59"}, {3600 * 47, 2, "01:00:00"}, {172800 + 61, 1, "47:58:59"}, {518399, 0, "00:00:01"}}) {
        m.w.seconds = DataManager::FirstStartTime + c.since;
        Tick(table);
        EXPECT_EQ(m.data().curSaleIndex, c.window) << c.since;
        EXPECT_EQ(table.saleTimeLabel->text(), c.label) << c.since;
        EXPECT_TRUE(table.saleBtn->activeSelf());
    }
    // Three windows make 518400 s, so this is the first second after the end.
    m.w.seconds = DataManager::FirstStartTime + 518400;
    Tick(table);
    EXPECT_FALSE(table.saleBtn->activeSelf());
    // A clock that went back before the first start moves the offer's origin to now.
    m.data().SetSaleTime(518400 * 2);
    m.w.seconds = DataManager::FirstStartTime - 10;
    Tick(table);
    EXPECT_EQ(DataManager::FirstStartTime, m.w.seconds);
    // With the origin at now, no time has passed, so the whole sale time is left.
    EXPECT_EQ(m.data().leftSaleTime, 518400 * 2);
}

TEST_F(MainTableTest, TheMedalRisesEveryTwentyFourStarsUpToTheSeventh) {
    struct Case {
        int stars;
        std::string medal;  // empty: hidden
    };
    // The rows sit on both sides of a step: 167 stars still give the sixth medal and 168 the
    // seventh. 192 is the most that 64 levels can hold; it would make an eighth step, but the
    // medal stays at the seventh.
    for (const Case& c :
         std::vector<Case>{{23, ""}, {24, "Medal1"}, {167, "Medal6"}, {168, "Medal7"}, {192, "Medal7"}}) {
        // Deals the stars out three to a level: 23 fill seven levels and leave two for the eighth.
        // All 64 levels are rewritten, so nothing remains from the row before.
        for (int level = 0; level < 64; level++) m.SetStars(level, std::clamp(c.stars - 3 * level, 0, 3));
        UIMainTable& table = Enter();
        EXPECT_EQ(table.medalSprite->gameObject().activeSelf(), !c.medal.empty()) << c.stars;
        if (!c.medal.empty()) {
            EXPECT_EQ(table.medalSprite->spriteName(), c.medal) << c.stars;
        }
        m.w.world.Destroy(table.gameObject());
    }
}

// The first visit of a run without network opens the daily bonus and no offer; a later visit opens the offer once
// a local day.
TEST_F(MainTableTest, TheOpeningSequenceOpensTheDailyBonusOrTheDaysOfferAtMostOnce) {
    UIMainTable* table = &Enter(true);
    EXPECT_TRUE(m.Open(UIPanelType::DailyBonus));
    EXPECT_FALSE(m.Open(UIPanelType::Sale));
    // Opening the table clears the flag, so the next visit counts as a later one.
    EXPECT_FALSE(m.data().isFirstIn);
    EXPECT_EQ(m.w.host->CallCount("internalShowFullScreenSmall"), 1);
    // Closed by hand, since destroying the table does not stand for closing the dialogs it opened.
    m.ui().DisableUIPanel(UIPanelType::DailyBonus);
    m.w.world.Destroy(table->gameObject());

    table = &Enter();
    EXPECT_TRUE(m.Open(UIPanelType::Sale));
    m.ui().DisableUIPanel(UIPanelType::Sale);
    m.w.world.Destroy(table->gameObject());
    table = &Enter();
    EXPECT_FALSE(m.Open(UIPanelType::Sale));
    m.w.world.Destroy(table->gameObject());
    // A full day is added before entering, because the day is compared when the table opens.
    m.w.seconds += 86400;
    table = &Enter();
    EXPECT_TRUE(m.Open(UIPanelType::Sale));
}

TEST_F(MainTableTest, DoorsOpenTheirScreensAndATemplateWithoutOneIsTakenDown) {
    UIMainTable& table = Enter();
    MenusWorld::Click(*table.patientProfileBtn);
    EXPECT_TRUE(m.Open(UIPanelType::LevelSelect));
    m.ui().DisableUIPanel(UIPanelType::LevelSelect);
    MenusWorld::Click(*table.shopBtn);
    EXPECT_TRUE(m.Open(UIPanelType::Shop));
    // The shop button also chooses the award, a static that outlasts the shop screen.
    EXPECT_EQ(Platform::vedioAward, Platform::AwardType::BloodBag);
    m.ui().DisableUIPanel(UIPanelType::Shop);
    int open = m.ui().PanelNum();  // the day's offer
    // A template without a screen is taken down again rather than left on top.
    std::ofstream(m.folder / "templates/UIPrefabs/Setting.yaml") << "layer: 5\ncomponents:\n  - Panel: {}\n";
    // The stream above is a temporary that closes at the end of its statement, so the template is
    // complete on disk before this click loads it.
    MenusWorld::Click(*table.settingBtn);
    m.w.Frames();
    EXPECT_EQ(m.ui().PanelNum(), open);
    EXPECT_FALSE(m.root->transform().Find("Setting"));
}

TEST_F(MainTableTest, CashAndEnergyCountUpToTheirNewValuesOverASecond) {
    UIMainTable& table = Enter();
    EXPECT_EQ(table.cashNum->text(), "0");
    EXPECT_EQ(table.energyNumLabel->text(), "8/8");
    m.data().AddCashNum(300);
    m.data().AddEnergyNum(-4);
    m.w.Frames(30);
    // Halfway, just the range is checked, so the exact easing of the count may change.
    int midway = std::stoi(table.cashNum->text());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 300);
    // That makes 70 frames in all, a little more than the count needs, so both texts have reached
    // their ends. The energy runs downwards the same way, from 8 to 4.
    m.w.Frames(40);
    EXPECT_EQ(table.cashNum->text(), "300");
    EXPECT_EQ(table.energyNumLabel->text(), "4/8");
}

}  // namespace
}  // namespace tests
