/*
 * Checks what the result screen does once an operation has ended: stars, reward, unlocks,
 * counters, the prompts it opens, and where Next and Try again lead. The fixture writes the
 * finished operation into the shared game data, builds a bare screen by hand and runs it until it
 * has scored the result. Tests then call the button handlers and read the effects from the data,
 * the save and the UI manager. The data must be written before the screen runs, because the score
 * is taken from it. Game data outlives a destroyed screen, which lets some tests play several
 * results in a row.
 */
#include "menus/ui_finish.h"

#include <gtest/gtest.h>

#include "core/text_table.h"
#include "menus/ui_warning.h"
#include "menus_world.h"
#include "platform/ui/panel.h"
#include "platform/ui/tween.h"

namespace tests {
namespace {

// The tutorial overlay as the result screen drives it.
class FakeTutorial : public UIPanelFunc, public TutorialOverlay, public TutorialHints {
public:
    bool ContinueButtonShown() const override { return false; }
    int CurrentStep() const override { return 10; }
    void SetDisplayBtn(int, engine::Object&) override {}
    void ShowHighLightBtn(int, int) override {}
    void HideBackBtn() override { backHidden = true; }
    void HideNurseLabel() override { nurseHidden = true; }
    void GiveAllBtnBack() override { buttonsBack = true; }
    // Keeps the target's handle, which stays null until the call. A test can so tell "not yet
    // pointed" from "pointed at the wrong button".
    void SetClickGesture(engine::Object& target) override { gestureOn = target.handle(); }
    void ShowWelcom() override {}
    void SetStep(int) override {}
    void ShowEquipToolTutorial() override {}
    // These flags are set and never cleared, so a test needs a fresh overlay to see a call again.
    bool backHidden = false, nurseHidden = false, buttonsBack = false;
    engine::Handle<engine::Object> gestureOn;
};

class UIFinishTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The operation is created lazily. Making it here ensures that it exists before the first
        // result screen looks for it.
        m.Operation();
        m.Unlock(0);
    }
    // The operation of `level` ends: its health, bleeding and seconds, then the result screen of the outcome.
    UIFinish& Finish(int level, bool won, int health = 3000, int bleeding = 0, int seconds = 10) {
        m.data().curLevelIndex = level;
        m.data().finalHealth = health;
        m.data().milliSecPast = seconds * 1000;
        m.Operation().bleeding = bleeding;
        auto obj = m.w.world.CreateObject("Finish", m.root);
        obj->AddComponent<engine::Panel>();
        auto finish = obj->AddComponent<UIFinish>();
        auto sheet = m.w.world.CreateObject("Paper", obj);
        sheet->AddComponent<engine::TweenScale>();
        // The references and the outcome are filled in before the frames run. The outcome is set
        // by hand because this screen is not opened through the UI manager.
        finish->paper = sheet;
        finish->okBtn = m.w.world.CreateObject("Next", sheet);
        finish->curPanelType = won ? UIPanelType::GameWin : UIPanelType::GameFail;
        m.w.Frames();
        return *finish;
    }
    // The handlers need some button as their argument, and these tests do not care which. Each
    // call adds another one to the root.
    ButtonBase& AnyButton() { return *m.root->AddComponent<ButtonBase>(); }
    // Takes slots from 0 up. A training slot's negative number would turn into a huge index.
    int Reward(int level) { return TextTable::Ints("LevelReward")[size_t(level)]; }
    MenusWorld m;
};

// Health above 0, the bleeding allowed and the time limit each give a star.
TEST_F(UIFinishTest, StarsCountTheLimitsMetAndTheBestStays) {
    // The limits are read from the game's lists, so rebalancing slot 6 does not break the cases.
    int bleed = m.data().levelBleedingList[6], time = m.data().levelTimeList[6];
    struct Case {
        bool won;
        int health, bleeding, seconds, stars;
    } cases[] = {{true, 1, bleed + 1, time + 1, 1},
                 {true, 2000, bleed, time, 3},
                 {true, 0, bleed, time + 1, 1},
                 {false, 2000, 0, 0, 0}};
    for (auto c : cases) {
        UIFinish& finish = Finish(6, c.won, c.health, c.bleeding, c.seconds);
        EXPECT_EQ(finish.starNum, c.stars) << c.health;
        // The pay is the stars' share of the full reward, rounded down: of 100, one star would pay
        // 33 and two would pay 66.
        EXPECT_EQ(finish.rewardNum, int(float(c.stars) * float(Reward(6)) / 3.0f));
        m.w.world.Destroy(finish.gameObject());
    }
    // The one-star win and the loss that came after the three-star win did not lower the stored
    // best.
    EXPECT_EQ(m.data().GetLevelStar(6), 3);
    EXPECT_EQ(m.data().DeathNum(), 1);
    EXPECT_EQ(m.data().OperationCompletenum(), 3);
}

TEST_F(UIFinishTest, CountersRunUpInThirtyFourFrames) {
    UIFinish& finish = Finish(6, true, 3460, 2, 228);
    // The first 30 frames let the sheet open; the run-up takes the 34 after them.
    m.w.Frames(30 + 34);
    EXPECT_EQ(finish.lifeRemainLabel, nullptr);  // the bare screen has no labels; the values are what counts
    EXPECT_FLOAT_EQ(finish.ceof, 1);
    EXPECT_EQ(finish.errorVal, 2);
    EXPECT_EQ(finish.timeCostVal, 228);
}

TEST_F(UIFinishTest, WinningTheSecondTrainingOpensSlotZeroAndTheRatingPrompt) {
    // SetUp has already unlocked slot 0. Without this the check below would pass even if the win
    // unlocked nothing.
    m.store().store().DeleteKey("Unlock0");
    UIFinish& finish = Finish(-3, true, 10);
    EXPECT_EQ(finish.starNum, 3);
    EXPECT_EQ(finish.rewardNum, 0);
    EXPECT_TRUE(m.store().Has("Unlock0"));
    EXPECT_TRUE(m.Open(UIPanelType::Rating));
    finish.OnOkBtnClick(AnyButton());
    // Next goes from -3 straight to 0, and starting that level takes one energy of the initial 8.
    EXPECT_EQ(m.data().curLevelIndex, 0);
    EXPECT_EQ(m.data().EnergyNum(), 7);
    EXPECT_EQ(m.Loaded(), UIManager::OperationScene);
}

// On the first training's win the overlay gives back what it lifted, comes to the front and, once the sheet has
// opened, points at Next.
TEST_F(UIFinishTest, TheFirstTrainingsWinPointsTheTutorialAtNext) {
    auto overlay = m.w.world.CreateObject("Tutorial", m.root);
    overlay->AddComponent<engine::Panel>();
    auto tutorial = overlay->AddComponent<FakeTutorial>();
    // The screen reaches the overlay through the UI manager, so it is registered before Finish.
    // Its low depth makes the move to the front visible.
    m.ui().tutorialPanel = tutorial;
    tutorial->SetDepth(1);
    UIFinish& finish = Finish(-4, true);
    EXPECT_EQ(tutorial->Depth(), UIManager::TutorialDepth);
    EXPECT_TRUE(tutorial->buttonsBack && tutorial->backHidden && tutorial->nurseHidden);
    EXPECT_FALSE(tutorial->gestureOn);
    m.w.Frames(30);
    EXPECT_EQ(tutorial->gestureOn, finish.okBtn);
    EXPECT_TRUE(m.store().Has("Unlock-3"));
    EXPECT_TRUE(m.store().Has("Ex1_Win"));
}

TEST_F(UIFinishTest, NextSkipsTheRescue) {
    // The last slot of each page of four is a rescue, so from 2 Next passes over 3 and needs 4 to
    // be open.
    m.Unlock(4);
    Finish(2, true).OnOkBtnClick(AnyButton());
    EXPECT_EQ(m.data().curLevelIndex, 4);
    EXPECT_EQ(m.data().TotalOperationNum(), 1);
    EXPECT_EQ(m.Loaded(), UIManager::OperationScene);  // slot 4 is in the operating room
}

// Slot 62 is the last regular one and 63 the last rescue, so no regular slot follows either of
// them.
class NextFromTheLastPage : public UIFinishTest, public ::testing::WithParamInterface<int> {};

TEST_P(NextFromTheLastPage, GoesBackToTheLevelSelect) {
    Finish(GetParam(), true).OnOkBtnClick(AnyButton());
    EXPECT_TRUE(m.data().gotoNextStage);
    EXPECT_EQ(m.Loaded(), UIManager::MainUIScene);
}
INSTANTIATE_TEST_SUITE_P(Slots, NextFromTheLastPage, ::testing::Values(62, 63));

// Closing the energy dialog leaves the finished level and its case, so Next still leads to slot 5, not 6.
TEST_F(UIFinishTest, AHeldUpNextLeavesTheFinishedLevelWhenItsDialogCloses) {
    // Slot 6 is opened too, so that advancing twice by mistake would really reach it and be
    // noticed.
    m.Unlock(5);
    m.Unlock(6);
    UIFinish& finish = Finish(4, true);
    // A recognisable case and name are planted here, to show below that both come back.
    m.disease().curDiseaseType = DiseaseMgr::DiseaseType::LungRightMax_Cut;
    m.data().patientName = "Ada Stone";
    m.data().SetEnergyNum(0);
    finish.OnOkBtnClick(AnyButton());
    EXPECT_TRUE(m.Open(UIPanelType::Energy));
    // The level has already moved on while the dialog is open; closing the dialog is what puts it
    // back.
    EXPECT_EQ(m.data().curLevelIndex, 5);
    m.ui().DisableUIPanel(UIPanelType::Energy);
    m.w.Frames();
    EXPECT_EQ(m.data().curLevelIndex, 4);
    EXPECT_EQ(m.disease().curDiseaseType, DiseaseMgr::DiseaseType::LungRightMax_Cut);
    EXPECT_EQ(m.data().patientName, "Ada Stone");
    m.data().SetEnergyNum(3);
    finish.OnOkBtnClick(AnyButton());
    EXPECT_EQ(m.data().curLevelIndex, 5);
    EXPECT_EQ(m.data().EnergyNum(), 2);
}

// Try again through the warning replays the finished level with its case, its CT game played afresh.
TEST_F(UIFinishTest, TryAgainKeepsTheCaseAndTheWarningStartsIt) {
    UIFinish& finish = Finish(9, false);
    m.disease().curDiseaseType = DiseaseMgr::DiseaseType::LiverLeft_Cut;
    // Both flags are left set, as after a played CT game, so that the reset can be seen.
    m.data().winCTGame = m.data().finishCTGame = true;
    m.UseUpScalpel();
    finish.OnTryAgainBtnClick(AnyButton());
    ASSERT_TRUE(m.Open(UIPanelType::Warning));
    m.w.world.FindObjectOfType<UIWarning>()->OnContinueBtnClick(AnyButton());
    EXPECT_EQ(m.data().curLevelIndex, 9);
    EXPECT_EQ(m.disease().curDiseaseType, DiseaseMgr::DiseaseType::LiverLeft_Cut);
    EXPECT_FALSE(m.data().winCTGame);
    EXPECT_EQ(m.data().TotalOperationNum(), 1);
    // Finish had stored 10,000 ms; a replay starts its clock from zero.
    EXPECT_EQ(m.data().milliSecPast, 0);
    EXPECT_EQ(m.Loaded(), UIManager::ElevatorScene);  // slot 9 is in the elevator
}

TEST_F(UIFinishTest, ALevelWithoutARewardLinePaysNothing) {
    UIFinish& finish = Finish(6, true);
    // The table has lines for slots 0 to 63, so 64 and -1 lie just outside its two ends.
    EXPECT_EQ(finish.ParseRewardText(64), 0);
    EXPECT_EQ(finish.ParseRewardText(-1), 0);
}

// While the offer runs and its item has been seen: the 1st and 4th loss open it, and the 6th win.
TEST_F(UIFinishTest, TheOfferFollowsTheLossAndWinCounters) {
    m.data().curSaleIndex = 2;
    m.data().SetHasSeenShop(true);
    std::vector<int> losses, wins;
    for (int i = 1; i <= 4; i++) {
        // The win and loss counters live in the data, not in the screen, so they carry on from one
        // round to the next.
        UIFinish& finish = Finish(6, false);
        if (m.Open(UIPanelType::Sale)) losses.push_back(i);
        // Closed in every round, so that Open reports what this result did and not an earlier one.
        m.ui().DisableUIPanel(UIPanelType::Sale);
        m.w.world.Destroy(finish.gameObject());
    }
    for (int i = 1; i <= 6; i++) {
        UIFinish& finish = Finish(6, true);
        if (m.Open(UIPanelType::Sale)) wins.push_back(i);
        m.ui().DisableUIPanel(UIPanelType::Sale);
        m.w.world.Destroy(finish.gameObject());
    }
    EXPECT_EQ(losses, (std::vector{1, 4}));
    // The four losses before do not count here: the sixth win is the tenth result.
    EXPECT_EQ(wins, (std::vector{6}));
}

}  // namespace
}  // namespace tests
