// The end of an operation: the observation after signing, and the result that settles it once.
#include <gtest/gtest.h>

#include "menus/ui_finish.h"
#include "operation_world.h"

namespace tests {
namespace {

void WithVideo(OperationWorld& w) {
    w.host->Answer("GetSDKVersion", int64_t(21));
    w.host->Answer("isAdReadyToDisplay", true);
}

TEST(Result, TheObservationTakesTheRateThirtyOneTimesAndThenWinsWithTheKeyStepDone) {
    OperationWorld w(6);
    w.Write("templates/UIPrefabs/FinishWin.yaml", "layer: 5\ncomponents:\n  - Panel: {}\n  - UIFinish: {}\n");
    w.StartScreenOnly();
    w.playing().SetLoseHealthVal(10);
    w.playing().SinglePauseBleeding();
    w.data().SetisKeyStepFinish(true);
    w.playing().StartCheckOperationResult();
    EXPECT_TRUE(w.playing().isObserving);
    w.Seconds(3.05f);
    EXPECT_FALSE(w.Open(UIPanelType::GameWin));
    w.Seconds(0.2f);
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 4000 - 310);
    EXPECT_TRUE(w.Open(UIPanelType::GameWin));
    EXPECT_TRUE(w.playing().IsSettled());
    // The result screen counts the bleeding that the operation ends with, and the clock stays stopped.
    auto finish = w.world.FindObjectOfType<UIFinish>();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->errorVal, 10);
    EXPECT_FALSE(w.playing().canTimerWork);
}

TEST(Result, WithoutTheKeyStepTheLevelIsReportedUncompletedAndLostButATrainingOperationIsWon) {
    for (int level : {6, -3}) {
        OperationWorld w(level);
        w.StartScreenOnly();
        w.playing().StartCheckOperationResult();
        w.Seconds(3.5f);
        EXPECT_EQ(w.Open(UIPanelType::GameWin), level < 0);
        EXPECT_EQ(w.Open(UIPanelType::GameFail), level >= 0);
        EXPECT_EQ(w.Reported("Level_Uncomplete"), level >= 0 ? 1 : 0);
    }
}

// The key step done and the observation started with 150 health and a bleeding rate of 100: the patient dies during
// the observation.
void ObserveADeath(OperationWorld& w) {
    w.StartScreenOnly();
    w.data().SetisKeyStepFinish(true);
    w.playing().SetCurHalth(150);
    w.playing().SetLoseHealthVal(100);
    w.playing().SinglePauseBleeding();
    w.playing().StartCheckOperationResult();
    w.Seconds(4);
}

// A death during the observation without a video settles the operation: no win follows when the ticks end.
TEST(Result, TheFirstResultStandsSoADeathDuringTheObservationIsNeverAlsoAWin) {
    OperationWorld w(10);
    ObserveADeath(w);
    EXPECT_TRUE(w.Open(UIPanelType::GameFail));
    EXPECT_FALSE(w.Open(UIPanelType::GameWin));
    EXPECT_EQ(w.ui().PanelNum(), 1);
}

// While the revive offer is open the observation's result waits; after a revive the operation can still be won.
TEST(Result, TheObservationWaitsForAnOpenReviveOfferAndWinsAfterTheRevive) {
    OperationWorld w(10);
    WithVideo(w);
    ObserveADeath(w);
    ASSERT_TRUE(w.Open(UIPanelType::Reborn));
    EXPECT_FALSE(w.Open(UIPanelType::GameWin));
    // The revive, as its dialog does it: health back, the rate stopped, the death handled again, the offer closed.
    w.playing().SetLoseHealthVal(0);
    w.playing().SetCurHalth(4000);
    w.playing().handleFail = false;
    w.ui().DisableUIPanel(UIPanelType::Reborn);
    w.Frames(2);
    EXPECT_TRUE(w.Open(UIPanelType::GameWin));
    EXPECT_FALSE(w.Open(UIPanelType::GameFail));
}

TEST(Result, AnOfferDeclinedIntoTheFailScreenStandsWhenTheTicksEnd) {
    OperationWorld w(10);
    WithVideo(w);
    w.StartScreenOnly();
    w.data().SetisKeyStepFinish(true);
    w.playing().SetCurHalth(150);
    w.playing().SetLoseHealthVal(100);
    w.playing().StartCheckOperationResult();
    w.Seconds(4);
    ASSERT_TRUE(w.Open(UIPanelType::Reborn));
    // The declined offer opens the fail screen over itself and then closes.
    w.ui().EnableUIPanel(UIPanelType::GameFail);
    w.ui().DisableUIPanel(UIPanelType::Reborn);
    w.Frames(2);
    EXPECT_TRUE(w.Open(UIPanelType::GameFail));
    EXPECT_FALSE(w.Open(UIPanelType::GameWin));
}

}  // namespace
}  // namespace tests
