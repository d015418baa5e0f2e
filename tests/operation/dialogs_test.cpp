// The pause, give-up and revive dialogs, opened from a running operation and worked by touch.
#include <filesystem>

#include <gtest/gtest.h>

#include "operation/ui_reborn.h"
#include "operation_world.h"
#include "platform/scene/world.h"
#include "platform/ui/progress_bar.h"

namespace tests {
namespace {

// An operation on screen only, with the game's own dialogs in place of the stand-ins.
struct DialogWorld : OperationWorld {
    explicit DialogWorld(int level = 10) : OperationWorld(level) {
        for (auto name : {"Pause", "Reborn"})
            std::filesystem::remove(folder / ("templates/UIPrefabs/" + std::string(name) + ".yaml"));
        host->Answer("GetSDKVersion", int64_t(21));
        host->Answer("isAdReadyToDisplay", true);
        StartScreenOnly();
    }
    // Taps the named object of the top screen where the player sees it.
    void TapOn(const std::string& path) {
        auto target = ui().panelList.back()->transform().Find(path);
        ASSERT_TRUE(target) << path;
        Frames(12);  // the dialog has scaled in
        auto* root = engine::UIRoot::Of(*target);
        engine::vec4 at = root->FromObject(*target) * engine::vec4(0, 0, 0, 1);
        engine::vec2 px = root->VirtualToScreen(engine::vec2(at));
        world.input().FingerDown(0, px);
        Frames(2);
        world.input().FingerUp(0, px);
        Frames(2);
    }
    void Die() {
        playing().SetCurHalth(0);
        Frames(2);
    }
};

TEST(Dialogs, PauseFreezesTheOperationUntilResumeAndTheClockRunsAgain) {
    DialogWorld w;
    w.playing().OnPauseBtnClick(nullptr);
    w.Frames();
    ASSERT_TRUE(w.Open(UIPanelType::Pause));
    EXPECT_EQ(w.world.time().timeScale, 0);
    w.TapOn("Fit/Frame/Resume");
    EXPECT_FALSE(w.Open(UIPanelType::Pause));
    EXPECT_EQ(w.world.time().timeScale, 1);
    int64_t before = w.playing().milliSecFromStart;
    w.Seconds(1);
    EXPECT_GT(w.playing().milliSecFromStart, before + 900);
    // The back key resumes as well.
    w.playing().OnPauseBtnClick(nullptr);
    w.Frames();
    w.world.input().BackKey(true);
    w.world.input().BackKey(false);
    w.Frames(3);
    EXPECT_FALSE(w.Open(UIPanelType::Pause));
    EXPECT_EQ(w.world.time().timeScale, 1);
}

TEST(Dialogs, GivingUpAsksFirstAndThenOpensTheFailScreenOverThePause) {
    DialogWorld w;
    w.playing().OnPauseBtnClick(nullptr);
    w.Frames();
    w.TapOn("Fit/Frame/GiveUp");
    ASSERT_TRUE(w.Open(UIPanelType::GiveUpComfirm));
    w.TapOn("Fit/Frame/No");
    EXPECT_FALSE(w.Open(UIPanelType::GiveUpComfirm));
    EXPECT_TRUE(w.Open(UIPanelType::Pause));
    w.TapOn("Fit/Frame/GiveUp");
    w.TapOn("Fit/Frame/Yes");
    EXPECT_TRUE(w.Open(UIPanelType::GameFail));
    EXPECT_TRUE(w.Open(UIPanelType::Pause));
    EXPECT_TRUE(w.playing().IsSettled());
}

TEST(Dialogs, TheReviveOfferLeftAloneRunsDownOverFiveSecondsIntoTheFailScreen) {
    DialogWorld w;
    w.Die();
    ASSERT_TRUE(w.Open(UIPanelType::Reborn));
    auto offer = w.world.FindObjectOfType<UIReborn>();
    EXPECT_FALSE(w.playing().canTimerWork);
    w.Seconds(2.5f);
    EXPECT_NEAR(offer->slider->value(), 0.5f, 0.02f);
    w.Seconds(2.6f);
    EXPECT_FALSE(w.Open(UIPanelType::Reborn));
    EXPECT_TRUE(w.Open(UIPanelType::GameFail));
}

// A revive at rate 20 on level 6: health 4000, then falling by 20 a second, and the next death offers again.
TEST(Dialogs, AWatchedVideoRevivesThePatientWhoGoesOnBleedingAtTheSameRate) {
    DialogWorld w(6);
    w.host->ReplyTo("playRewarded", {{"VideoReceiveSuccess", std::nullopt}, {"VideoClosed", std::nullopt}});
    w.playing().SetLoseHealthVal(20);
    w.Die();
    ASSERT_TRUE(w.Open(UIPanelType::Reborn));
    w.TapOn("Fit/Frame/Video");
    w.Frames(3);
    EXPECT_FALSE(w.Open(UIPanelType::Reborn));
    EXPECT_FALSE(w.Open(UIPanelType::GameFail));
    EXPECT_FALSE(w.playing().handleFail);
    EXPECT_EQ(w.playing().LoseHealthVal(), 20);
    float revived = w.playing().CurHalth();
    EXPECT_GT(revived, 3990);
    w.Seconds(1);
    EXPECT_NEAR(w.playing().CurHalth(), revived - 20, 1);
    w.Die();
    EXPECT_TRUE(w.Open(UIPanelType::Reborn));
}

// No revive without asking: a video for another reward, or one that the offer never asked for, changes nothing;
// a video that fails leaves the cross, which still gives the patient up.
TEST(Dialogs, OnlyTheVideoThatTheOfferAskedForRevives) {
    DialogWorld w;
    w.Die();
    ASSERT_TRUE(w.Open(UIPanelType::Reborn));
    w.host->Send("VideoReceiveSuccess");
    w.Frames(2);
    EXPECT_TRUE(w.Open(UIPanelType::Reborn));
    w.TapOn("Fit/Frame/Video");  // the host never answers
    Platform::vedioAward = Platform::AwardType::Cash;
    w.host->Send("VideoReceiveSuccess");
    w.Frames(2);
    EXPECT_TRUE(w.Open(UIPanelType::Reborn));
    EXPECT_LE(w.playing().CurHalth(), 1);
    w.Seconds(6);  // the countdown stopped with the request
    EXPECT_TRUE(w.Open(UIPanelType::Reborn));
    w.TapOn("Fit/Frame/Cross");
    EXPECT_TRUE(w.Open(UIPanelType::GameFail));
    Platform::vedioAward = Platform::AwardType::Reborn;
}

}  // namespace
}  // namespace tests
