// Health and bleeding of an operation: the softened setters, the drain and the death rule.
#include <gtest/gtest.h>

#include "operation_world.h"

namespace tests {
namespace {

// A rate of 3 over ten seconds takes 30 from 4000. The tolerance allows for the drain being summed
// frame by frame.
TEST(Vitals, AnOperationStartsAtFullHealthWithoutBleedingAndTheDrainTakesTheRateEachSecond) {
    OperationWorld w(10);
    w.StartScreenOnly();
    EXPECT_EQ(w.playing().CurHalth(), 4000);
    EXPECT_EQ(w.playing().LoseHealthVal(), 0);
    EXPECT_FALSE(w.data().isKeyStepFinish());
    w.playing().SetLoseHealthVal(3);
    w.Seconds(10);
    EXPECT_NEAR(w.playing().CurHalth(), 3970, 0.5f);
    // The stored figure is cut to a whole number after 0.05 is added, so a sum that drifted to
    // 3969.96 still counts as 3970.
    EXPECT_EQ(w.data().finalHealth, int(w.playing().CurHalth() + 0.05f));
}

// Level, health before, health asked for, health after; then the rate before, asked for and after.
struct Change {
    int level;
    float from, to, health;
    int rateFrom, rateTo, rate;
};

// GoogleTest finds this by argument lookup and uses it to describe a failing row, so it has to
// stay in the namespace of Change.
void PrintTo(const Change& c, std::ostream* os) {
    *os << "level " << c.level << ": " << c.from << " to " << c.to << ", rate " << c.rateFrom << " to " << c.rateTo;
}

class Softening : public ::testing::TestWithParam<Change> {};

TEST_P(Softening, LossesAndRisesApplyInPartOnTheFirstLevelsAndRatesRoundHalvesToEven) {
    const Change& c = GetParam();
    OperationWorld w(c.level);
    w.StartScreenOnly();
    w.playing().SetCurHalth(c.from);
    w.playing().SetCurHalth(c.to);
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), c.health);
    // The starting rate is set as on level 10, where it applies in full. Set on the tested level,
    // it would be softened itself and the row would start from a wrong rate.
    w.data().curLevelIndex = 10;
    w.playing().SetLoseHealthVal(c.rateFrom);
    w.data().curLevelIndex = c.level;
    w.playing().SetLoseHealthVal(c.rateTo);
    EXPECT_EQ(w.playing().LoseHealthVal(), c.rate);
}

// On level 0 a loss of 100 costs 10, and rates of 5 and 7 are halved to 2.5 and 3.5, which round
// to 2 and 4. On level 3 a rise from 10 to 20 adds 8. A falling rate applies in full, as 20 to 5
// shows. Health stays within 0 and 4000, and a rate does not go below 0.
INSTANTIATE_TEST_SUITE_P(Levels, Softening,
                         ::testing::Values(Change{0, 4000, 3900, 3990, 0, 5, 2}, Change{0, 4000, 3900, 3990, 0, 7, 4},
                                           Change{4, 4000, 3900, 3910, 0, 5, 4},
                                           Change{3, 4000, 3900, 3930, 10, 20, 18},
                                           Change{5, 4000, 3900, 3900, 0, 5, 5}, Change{-4, 4000, 3900, 3900, 0, 5, 5},
                                           Change{2, 3500, 4500, 4000, 20, 5, 5}, Change{6, 100, -50, 0, 4, -3, 0}));

TEST(Vitals, DeathOnARegularLevelOpensTheFailScreenOnceWithoutAVideoAndTheReviveOfferWithOne) {
    for (bool video : {false, true}) {
        OperationWorld w(10);
        w.SeenAidTutorials();
        if (video) {
            w.host->Answer("GetSDKVersion", int64_t(21));
            w.host->Answer("isAdReadyToDisplay", true);
        }
        w.StartScreenOnly();
        // 30 health at 60 a second is gone in half a second, well within the second that follows.
        w.playing().SetCurHalth(30);
        w.playing().SetLoseHealthVal(60);
        w.Seconds(1);
        EXPECT_TRUE(w.playing().handleFail);
        EXPECT_EQ(w.Open(UIPanelType::Reborn), video);
        EXPECT_EQ(w.Open(UIPanelType::GameFail), !video);
        EXPECT_EQ(w.Reported("Level_Fail"), 1);
        // The screen that opened stopped the clock and the drain; nothing opens a second time.
        EXPECT_LE(w.playing().CurHalth(), 1);
        EXPECT_FALSE(w.playing().canTimerWork);
        // The clock is started once more with the health still spent, to show that a death already
        // handled is not handled again.
        w.playing().StartTimer();
        w.Seconds(1);
        EXPECT_EQ(w.ui().PanelNum(), 1);
    }
}

TEST(Vitals, TheTrainingOperationsNeverDieAndTheDrainStopsAtZero) {
    OperationWorld w(-4);
    w.StartScreenOnly();
    w.playing().SetCurHalth(20);
    w.playing().SetLoseHealthVal(60);
    w.Seconds(1);
    EXPECT_EQ(w.playing().CurHalth(), 0);
    // Reaching zero also ends the bleeding itself, though no failure follows.
    EXPECT_FALSE(w.playing().b_SingleBleeding);
    EXPECT_FALSE(w.playing().handleFail);
    EXPECT_EQ(w.ui().PanelNum(), 0);
}

}  // namespace
}  // namespace tests
