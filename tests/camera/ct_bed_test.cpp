// The CT bed in its room: only upward strokes fill the gauge, the marker in the box starts the travel, passing the
// box's far edge fails the scan, and the bed's arrival records the scan and opens the case sheet.
#include <string>

#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "camera/ct_bed_mov.h"
#include "core/game_store.h"
#include "guidance/ui_tutorial.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace tests {
namespace {

struct CTRoom : OperationWorld {
    explicit CTRoom(int level = 10) : OperationWorld(level) {
        world.SetSceneSource(&scenes);
        world.LoadScene("CTRoomScence");
        Frames(2);
        bed = world.FindObjectOfType<CTBedMov>();
    }
    // The box stays at x 20 with a half of 50, so that the marker's place alone decides.
    void PinBox() {
        playing().ctGameAmplitude = 0;
        playing().ctGameOffset = 20;
        playing().CTGameTarAreaHeight = 50;
    }
    void Down() {
        world.input().FingerDown(0, finger);
        Frames();
    }
    // One frame of the finger moving by dy pixels (up is positive).
    void Move(float dy) {
        finger.y += dy;
        world.input().FingerMove(0, finger);
        Frames();
    }
    void Up() {
        world.input().FingerUp(0, finger);
        Frames();
    }
    // Taps the nurse's continue button once her text has settled.
    void TapOn() {
        Seconds(1);
        ASSERT_TRUE(UITutorial::Instance);
        UITutorial::Instance->OnBackBtnClick();
        Frames(2);
    }
    bool ContinueShown() { return UITutorial::Instance && UITutorial::Instance->ContinueButtonShown(); }
    int Step() { return UITutorial::StepNow(); }
    // Strokes until the bed starts into the scanner, or gives up after a few seconds.
    void PushUntilItStarts() {
        Down();
        for (int i = 0; i < 300 && !bed->b_CanMovBed; i++) Move(1);
        Up();
    }
    float Fill() { return playing().GaugeFill(); }
    float BedZ() { return bed->transform().position().z; }

    engine::vec2 finger{240, 300};
    engine::Handle<CTBedMov> bed;
};

TEST(CTBed, OnlyUpwardStrokesRaiseTheAimAndEverythingElseDrainsIt) {
    CTRoom w;
    ASSERT_TRUE(w.bed);
    EXPECT_TRUE(w.playing().bedSpeedSlider->transform().parent()->activeSelf());
    EXPECT_FALSE(w.playing().camMovBtn->transform().parent()->activeSelf());
    w.Down();
    for (int i = 0; i < 60; i++) w.Frames();  // a finger held still
    EXPECT_EQ(w.bed->tarPos, 0);
    for (int i = 0; i < 30; i++) w.Move(4);
    EXPECT_NEAR(w.bed->tarPos, 0.5f, 0.02f);
    for (int i = 0; i < 45; i++) w.Move(-4);
    EXPECT_NEAR(w.bed->tarPos, 0.5f - 0.75f / 4.5f, 0.02f);
    // The fill follows the aim within a second.
    w.Up();
    for (int i = 0; i < 60; i++) w.Frames();
    EXPECT_NEAR(w.Fill(), w.bed->tarPos, 0.02f);
    EXPECT_LT(w.bed->tarPos, 0.2f);
}

struct Threshold {
    int level;
    float starts;  // the fill at which the travel starts
};

// Strokes fill the gauge slowly until the bed starts, then on past the box's far edge: the scan fails, yet the bed
// goes in, records the failure, opens the sheet and leaves the game open.
TEST(CTBed, TheMarkerInTheBoxStartsTheTravelAndPassingItsFarEdgeFailsTheScan) {
    for (auto c : {Threshold{10, (128 + 20 - 35) / 256.f}, Threshold{-2, (128 + 20 - 15) / 256.f}}) {
        SCOPED_TRACE(c.level);
        CTRoom w(c.level);
        w.PinBox();
        if (c.level < 0) {
            UITutorial::Instance->hasTriedCtGame = true;  // no pause at the start
            w.TapOn();
        }
        w.Down();
        float startedAt = -1, failedAt = -1;
        for (int i = 0; i < 400 && failedAt < 0; i++) {
            w.Move(1);
            if (startedAt < 0 && w.bed->b_CanMovBed) startedAt = w.Fill();
            if (failedAt < 0 && w.playing().b_CTBedGameFail) failedAt = w.Fill();
        }
        EXPECT_NEAR(startedAt, c.starts, 0.01f);
        EXPECT_NEAR(failedAt, (128 + 20 + 50) / 256.f, 0.01f);
        w.Up();
        EXPECT_LT(w.BedZ(), 3);
        w.Seconds(11);
        EXPECT_TRUE(w.data().finishCTGame);
        EXPECT_FALSE(w.data().winCTGame);
        EXPECT_EQ(w.data().CTNumber(), 0);
        EXPECT_TRUE(w.playing().profile->activeSelf());
        EXPECT_FLOAT_EQ(w.BedZ(), 3);
        EXPECT_FALSE(w.bed->bedMovFinish);
    }
}

TEST(CTBed, AScanWithinTheBoxIsCountedAndEndsTheGameShowingItsProgressOnTheWay) {
    CTRoom w;
    w.PinBox();
    // The fill lags behind the aim, so the finger stops early and waits for the bed to start.
    w.Down();
    while (w.bed->tarPos < 0.7f) w.Move(4);
    for (int i = 0; i < 120 && !w.bed->b_CanMovBed; i++) w.Frames();
    w.Up();
    std::string halfway;
    for (int i = 0; i < 660 && w.bed->b_CanMovBed; i++) {
        w.Frames();
        if (halfway.empty() && w.BedZ() <= -2) halfway = w.playing().completePercentLabel->text();
    }
    EXPECT_TRUE(halfway == "50%" || halfway == "49%") << halfway;
    EXPECT_TRUE(w.data().finishCTGame);
    EXPECT_TRUE(w.data().winCTGame);
    EXPECT_EQ(w.data().CTNumber(), 1);
    EXPECT_EQ(w.data().TodayCTNum(), 1);
    EXPECT_TRUE(w.bed->bedMovFinish);
    EXPECT_TRUE(w.playing().profile->activeSelf());
    // The bed stays where it is now, whatever the finger does.
    w.playing().OnProfileCrossBtnClick(nullptr);
    w.Down();
    for (int i = 0; i < 60; i++) w.Move(4);
    EXPECT_FALSE(w.bed->b_CanMovBed);
    EXPECT_FLOAT_EQ(w.BedZ(), 3);
    EXPECT_EQ(w.data().CTNumber(), 1);
}

// The CT training's nurse: the bed waits for her first tap, her pause at the scanner's start holds the bed and
// the clock, her rule lets it go on, and after the won scan she reads the film and sends the player to the first
// operation.
TEST(CTTutorial, TeachesTheBedGameAndHandsOverToTheFirstOperation) {
    CTRoom w(-2);
    ASSERT_TRUE(UITutorial::Instance);
    EXPECT_EQ(w.Step(), UITutorial::CTBegin);
    EXPECT_TRUE(w.ContinueShown());
    EXPECT_FALSE(w.playing().b_SinglerTimer);
    w.PushUntilItStarts();
    EXPECT_FALSE(w.bed->b_CanMovBed);  // the bed waits while she talks
    w.TapOn();
    EXPECT_FALSE(w.ContinueShown());
    EXPECT_TRUE(w.playing().b_SinglerTimer);
    w.PushUntilItStarts();
    ASSERT_TRUE(w.bed->b_CanMovBed);
    EXPECT_EQ(w.Step(), UITutorial::CTStart);
    EXPECT_TRUE(w.ContinueShown());
    EXPECT_FALSE(w.playing().b_SinglerTimer);
    EXPECT_FALSE(w.playing().b_StartCTBedGame);
    float held = w.BedZ();
    w.TapOn();
    EXPECT_EQ(w.Step(), UITutorial::CTRule);
    EXPECT_FLOAT_EQ(w.BedZ(), held);
    w.TapOn();
    EXPECT_FALSE(w.ContinueShown());
    EXPECT_TRUE(w.playing().b_SinglerTimer);
    w.Seconds(11);
    EXPECT_EQ(w.Step(), UITutorial::CTResult);
    EXPECT_TRUE(w.ContinueShown());
    EXPECT_TRUE(w.data().winCTGame);
    EXPECT_TRUE(w.playing().profile->activeSelf());
    w.TapOn();
    EXPECT_EQ(w.Step(), UITutorial::CTAnylasis);
    w.TapOn();
    EXPECT_EQ(w.data().curLevelIndex, 0);
    EXPECT_TRUE(GameStore::Of(w.world).Has(Key::ShowCTTutorial));
}

// After a failed scan her tap closes the sheet and starts the push over, this time without the pause.
TEST(CTTutorial, AFailedScanIsPushedAgainWithoutThePause) {
    CTRoom w(-2);
    w.PinBox();
    w.TapOn();
    w.PushUntilItStarts();
    w.TapOn();  // CTStart
    w.TapOn();  // CTRule
    w.Down();
    for (int i = 0; i < 200 && !w.playing().b_CTBedGameFail; i++) w.Move(4);
    w.Up();
    w.Seconds(11);
    ASSERT_EQ(w.Step(), UITutorial::CTResult);
    EXPECT_FALSE(w.data().winCTGame);
    w.TapOn();
    EXPECT_EQ(w.Step(), UITutorial::CTBegin);
    EXPECT_TRUE(UITutorial::Instance->hasTriedCtGame);
    EXPECT_FALSE(w.playing().profile->activeSelf());
    EXPECT_FALSE(w.ContinueShown());
    w.PushUntilItStarts();
    EXPECT_TRUE(w.bed->b_CanMovBed);
    EXPECT_EQ(w.Step(), UITutorial::CTBegin);
    EXPECT_FALSE(w.ContinueShown());
}

}  // namespace
}  // namespace tests
