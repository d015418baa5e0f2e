// The operation clock: counting up, the battlefield countdown, its label, and its pauses with stacked screens.
#include <gtest/gtest.h>

#include "operation_world.h"
#include "platform/ui/label.h"

namespace tests {
namespace {

// Each field has a fixed width: 25040 ms is 25 s and 40 ms, so it reads 00:25:040. At 100 minutes
// the text is held at 99:59:999, as the minutes have only two digits.
TEST(Clock, TheLabelShowsMinutesSecondsAndMillisecondsAndStopsAtOneHundredMinutes) {
    EXPECT_EQ(UIPlaying::ClockText(25040, "[ff0000]"), "[ff0000]00:25:040");
    EXPECT_EQ(UIPlaying::ClockText(90000, "[ffffff]"), "[ffffff]01:30:000");
    EXPECT_EQ(UIPlaying::ClockText(100 * 60 * 1000, "[ffffff]"), "[ffffff]99:59:999");
}

TEST(Clock, ItCountsUpAndStackedScreensPauseItOnARegularLevel) {
    OperationWorld w(10);
    w.StartScreenOnly();
    int64_t start = w.data().milliSecPast;
    w.Seconds(2);
    // Each frame adds its whole milliseconds: 16 at 60 frames a second.
    EXPECT_EQ(w.data().milliSecPast - start, 120 * 16);
    w.ui().EnableUIPanel(UIPanelType::Shop);
    int64_t paused = w.data().milliSecPast;
    w.Seconds(2);
    EXPECT_EQ(w.data().milliSecPast, paused);
    EXPECT_FALSE(w.playing().canTimerWork);
    w.ui().DisableUIPanel(UIPanelType::Shop);
    w.Seconds(1);
    EXPECT_EQ(w.data().milliSecPast, paused + 60 * 16);
}

TEST(Clock, ThePauseButtonFreezesTimeDropsTheInstrumentAndOpensThePauseDialog) {
    OperationWorld w(10);
    w.StartScreenOnly();
    w.playing().OnPauseBtnClick(nullptr);
    EXPECT_EQ(w.world.time().timeScale, 0);
    EXPECT_TRUE(w.Open(UIPanelType::Pause));
    EXPECT_TRUE(w.playing().oldTimerState);
    EXPECT_EQ(w.Reported("Level_Pause"), 1);
    int64_t paused = w.data().milliSecPast;
    // Time runs again while the dialog stays open, so the still clock shows that the pause stops
    // the timer itself and not just the time scale.
    w.world.time().timeScale = 1;
    w.Seconds(1);
    EXPECT_EQ(w.data().milliSecPast, paused);
}

TEST(Clock, TheBackKeyPausesTheOperationUnlessATutorialOverlayIsUp) {
    for (bool overlay : {false, true}) {
        OperationWorld w(10);
        w.StartScreenOnly();
        // Any panel set as the tutorial panel will do here.
        if (overlay) w.ui().tutorialPanel = w.world.CreateObject("Tutorial")->AddComponent<StandInDialog>();
        w.world.input().BackKey(true);
        w.Frames();
        w.world.input().BackKey(false);
        w.Frames();
        EXPECT_EQ(w.Open(UIPanelType::Pause), !overlay);
    }
}

TEST(Clock, ABattlefieldRescueCountsDownInChangingColoursAndIsLostAtZero) {
    OperationWorld w(3);
    // Every level gets 90 seconds, whichever entry the rescue reads.
    w.data().levelTimeList.assign(64, 90);
    // The camera must exist before the screen starts, because its scene kind makes this a
    // countdown.
    w.Camera(OperationCamMov::ScenceName::BattlefiledHospital);
    w.StartScreenOnly();
    auto label = w.world.CreateObject("Clock")->AddComponent<engine::Label>();
    w.playing().timeFromStartLabel = label;
    // At about 16 ms a frame, 40030 becomes 40014 and then 39998, so the second frame crosses 40
    // seconds and changes the colour.
    w.playing().milliSecFromStart = 40030;
    w.Frames();
    EXPECT_EQ(label->text().substr(0, 8), "[ffffff]");
    w.Frames();
    EXPECT_EQ(label->text().substr(0, 8), "[ffff58]");
    w.playing().milliSecFromStart = 20030;
    w.Frames(2);
    EXPECT_EQ(label->text().substr(0, 8), "[ff0000]");
    // The 19998 ms left need 1250 frames of 16 ms, about 20.8 seconds, so 20 seconds would be too
    // short. The few frames after zero must not report the loss or open the fail screen again.
    w.Seconds(21);
    EXPECT_TRUE(w.Open(UIPanelType::GameFail));
    EXPECT_EQ(w.playing().milliSecFromStart, 0);
    // The whole 90 second limit counts as time used.
    EXPECT_EQ(w.data().milliSecPast, 90000);
    EXPECT_EQ(w.Reported("Level_Fail"), 1);
    EXPECT_EQ(w.ui().PanelNum(), 1);
}

}  // namespace
}  // namespace tests
