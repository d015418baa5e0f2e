// The tutorial overlay in a real operation scene: the aid tutorials from their threshold to their end, the
// refusals, the training strip's scroll and the buttons that a training operation's end hands back.
#include <gtest/gtest.h>

#include "../operation/aid_world.h"
#include "camera/camera_move_interface.h"
#include "core/button_base.h"
#include "guidance/ui_tutorial.h"
#include "operation/ct_result.h"
#include "operation/ui_playing_arrow.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

using Due = UIPlaying::AidTutorial;

UITutorial* Overlay() { return UITutorial::Instance.ifAlive(); }

// Taps the continue button once the nurse's text has settled.
void TapOn(AidWorld& w) {
    w.Seconds(1);
    ASSERT_TRUE(Overlay());
    Overlay()->OnBackBtnClick();
    w.Frames(2);
}

bool ColliderOn(engine::Handle<engine::Object>& go) {
    auto collider = go ? go->GetComponent<engine::WidgetCollider>() : engine::Handle<engine::WidgetCollider>();
    return collider && collider->enabled();
}

std::vector<bool> ToolStates(AidWorld& w) {
    std::vector<bool> states;
    for (auto& tool : w.registry().generateList) states.push_back(tool && tool->IsEnabled());
    return states;
}

struct AidRun {
    Due due;
    std::function<void(AidWorld&)> play;  // from the tutorial's start to its last step's end
};

// Opens the drawer by its handle's tap and lets it slide to its end.
void OpenDrawer(AidWorld& w) {
    w.playing().arrowScript->OnBtnClick();
    w.Frames(12);
}

const AidRun kAidRuns[] = {
    {Due::ChuChan,
     [](AidWorld& w) {
         TapOn(w);  // ChuChanStart: the drawer is to offer the defibrillator alone
         ASSERT_EQ(Overlay()->curTutorialStep, UITutorial::SelectChuChan);
         OpenDrawer(w);
         SelectTool& registry = w.registry();
         for (size_t i = 0; i < registry.generateList.size(); i++)
             EXPECT_EQ(registry.generateList[i]->IsEnabled(), int(i) == registry.AEDIndex) << i;
         EXPECT_FALSE(w.playing().scrollView->enabled());
         // Its cell has been scrolled into the strip's window.
         auto* strip = w.playing().scrollView->gameObject().GetComponent<engine::Panel>().ifAlive();
         engine::Sprite& cell = *w.playing().btnSpriteList[size_t(registry.AEDIndex)];
         float bottom = strip->transform().InverseTransformPoint(cell.transform().position()).y - cell.height() / 2.f;
         EXPECT_GE(bottom, strip->clipRect().y);
         UITutorial::Finish(UITutorial::SelectChuChan);  // the paddles are taken
         UITutorial::ShockResult(true);
         TapOn(w);  // ChuChanFinish
     }},
    {Due::Adrenaline,
     [](AidWorld& w) {
         TapOn(w);  // AdrenalineStart: the adrenaline button is lifted
         w.TapOn(*w.playing().adrenalineBtnSprite);
         EXPECT_FALSE(ColliderOn(w.playing().toolCancelBtn));  // the lesson's injection cannot be put away
         UITutorial::Finish(UITutorial::SelectAdrenaline);     // the injection has ended
         TapOn(w);                                             // AdrenalineEnd
     }},
    {Due::BloodBag, [](AidWorld& w) { w.TapOn(*w.playing().bloodBagBtnSprite); }},
    {Due::SuperStypic,
     [](AidWorld& w) {
         TapOn(w);  // SuperStypicStart
         UITutorial::Finish(UITutorial::SuperStypicSelect);
     }},
};

// Whatever the tutorial, its end gives every button back where it was, lets the cancel and shop buttons work
// again, closes the overlay and leaves each instrument as usable as it was before it began.
TEST(AidTutorials, EndWithTheirButtonsHomeTheOverlayClosedAndTheInstrumentsAsTheyWere) {
    for (const AidRun& run : kAidRuns) {
        SCOPED_TRACE(int(run.due));
        AidWorld w;
        UIPlaying& p = w.playing();
        w.CloseCaseSheet();
        w.Frames(3);
        auto& tools = w.registry().generateList;
        ASSERT_GE(tools.size(), 3u);
        tools[1]->SetToolState(false);
        std::vector<bool> before = ToolStates(w);
        engine::Object* buttonParent = p.adrenalineBtnSprite->transform().parent().ifAlive();
        p.OnAidTutorialDue.Raise(run.due);
        ASSERT_TRUE(Overlay());
        EXPECT_FALSE(ColliderOn(p.shopBtn));
        run.play(w);
        w.Frames(2);
        EXPECT_FALSE(Overlay());
        EXPECT_FALSE(w.ui().tutorialPanel);
        EXPECT_TRUE(ColliderOn(p.shopBtn));
        EXPECT_TRUE(ColliderOn(p.toolCancelBtn));
        EXPECT_EQ(p.adrenalineBtnSprite->transform().parent().ifAlive(), buttonParent);
        EXPECT_EQ(ToolStates(w), before);
    }
}

// The two lessons that take the camera over light the camera button again at their end only where it leads: over
// a closed chest it stays grey, once the retractor has opened the way in it is lit.
TEST(AidTutorials, LightTheCameraButtonOnlyWhereItLeads) {
    for (const AidRun& run : {kAidRuns[0], kAidRuns[1]}) {
        for (bool wayIn : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(run.due) << (wayIn ? " way in open" : " chest closed"));
            AidWorld w;
            UIPlaying& p = w.playing();
            w.CloseCaseSheet();
            w.Frames(3);
            if (wayIn) p.OnMovInBtnClick.Subscribe(&p, [](engine::vec3, engine::vec3, engine::vec3) {});
            ASSERT_FALSE(p.camMovBtnBase->isActive);
            p.OnAidTutorialDue.Raise(run.due);
            run.play(w);
            w.Frames(2);
            EXPECT_EQ(p.camMovBtnBase->isActive, wayIn);
        }
    }
}

// No aid tutorial over the case sheet, once the screen has stopped answering, or while another one's aid works.
TEST(AidTutorials, WaitWhileTheSheetIsOpenTheScreenIsDeafOrAnotherRuns) {
    struct Case {
        const char* name;
        std::function<void(AidWorld&)> set;
    } cases[] = {
        {"sheet open",
         [](AidWorld& w) {
             w.playing().OnCaseBtnClick(nullptr);
             w.Frames(2);
         }},
        {"deaf screen",
         [](AidWorld& w) {
             w.CloseCaseSheet();
             w.playing().canResponse = false;
         }},
        {"blood bag at work",
         [](AidWorld& w) {
             w.CloseCaseSheet();
             w.data().isShowBloodBagTutorial = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AidWorld w;
        c.set(w);
        w.playing().OnAidTutorialDue.Raise(Due::Adrenaline);
        w.Frames(2);
        EXPECT_FALSE(Overlay());
        EXPECT_FALSE(w.data().isShowAdrenalineTutorial);
    }
}

// A lifted button goes back at its own depths, except where something set one anew while it was lifted: a shop
// tab tapped under the overlay comes to the front of its page and must stay there.
TEST(TutorialOverlay, AButtonGivenBackKeepsADepthSetWhileItWasLifted) {
    AidWorld w;
    w.playing().OnAidTutorialDue.Raise(Due::Adrenaline);
    ASSERT_TRUE(Overlay());
    engine::Sprite& button = *w.playing().adrenalineBtnSprite;
    auto widgets = button.gameObject().GetComponentsInChildren<engine::Widget>(true);
    ASSERT_GE(widgets.size(), 2u);
    std::vector<int> before;
    for (auto& widget : widgets) before.push_back(widget->depth());
    Overlay()->ShowHighLightBtn(UITutorial::DisplayBtnType::Adrenaline, UITutorial::GestureType::Null);
    EXPECT_GT(button.depth(), before[0]);
    button.SetDepth(4);
    Overlay()->GiveBtnBack(UITutorial::DisplayBtnType::Adrenaline);
    EXPECT_EQ(button.depth(), 4);
    for (size_t i = 1; i < widgets.size(); i++) EXPECT_EQ(widgets[i]->depth(), before[i]) << i;
}

// Back out of the chest in the second training operation, the strip scrolls down to the needle and the gauze: it
// moves up by what it scrolls, keeps its x, its clip window stays over the drawer and the last cell shows whole.
TEST(TrainingTutorial, TheWayOutScrollsTheStripWithItsClipWindowKept) {
    AidWorld w(UIPlaying::TrainingLevelB);
    w.Frames(10);
    ASSERT_TRUE(Overlay());
    auto* strip = w.playing().scrollView->gameObject().GetComponent<engine::Panel>().ifAlive();
    ASSERT_TRUE(strip);
    float x = strip->transform().localPosition().x;
    engine::vec4 window = strip->clipRect();
    Overlay()->SetStep(UITutorial::SelectHeart);
    UITutorial::CameraArrived(false);
    EXPECT_EQ(Overlay()->curTutorialStep, UITutorial::SelectNeedle);
    float scroll = strip->transform().localPosition().y;
    EXPECT_GE(scroll, 180);
    EXPECT_EQ(strip->transform().localPosition(), engine::vec3(x, scroll, 0));
    EXPECT_EQ(strip->clipOffset, engine::vec2(0, -scroll));
    // The window, in the drawer's space, has not moved.
    engine::vec4 moved = strip->clipRect();
    EXPECT_FLOAT_EQ(moved.y + scroll, window.y);
    EXPECT_FLOAT_EQ(moved.x, window.x);
    // The gauze's cell, the sixth, lies inside it.
    auto& cells = w.playing().btnSpriteList;
    ASSERT_GE(cells.size(), 6u);
    engine::Sprite& gauze = *cells[5];
    float bottom = strip->transform().InverseTransformPoint(gauze.transform().position()).y - gauze.height() / 2.f;
    EXPECT_GE(bottom, moved.y);
}

// The tap on the camera button follows the nurse's hint for the move: her text and finger go while the camera
// moves, and on the second training operation, which starts inside, the continue button goes too.
TEST(TrainingTutorial, TheTapOnTheCameraButtonTakesTheNursesHintAway) {
    for (int level : {UIPlaying::TrainingLevelA, UIPlaying::TrainingLevelB}) {
        AidWorld w(level);
        w.Frames(10);
        ASSERT_TRUE(Overlay());
        Overlay()->ShowBackBtn(true);
        Overlay()->ShowNurseLabel(UITutorial::LabelTextType::GetIn);
        Overlay()->ShowHighLightBtn(UITutorial::DisplayBtnType::CamMovBtn, UITutorial::GestureType::Click);
        w.Seconds(1);
        ASSERT_TRUE(Overlay()->clickGesture->activeSelf());
        w.playing().OnCamMovBtnClick();
        w.Seconds(1);
        EXPECT_FALSE(Overlay()->clickGesture->activeSelf()) << level;
        EXPECT_EQ(Overlay()->nurseTweenPos->transform().localPosition(), UITutorial::NurseHidePos) << level;
        EXPECT_EQ(Overlay()->backBtn->activeSelf(), level == UIPlaying::TrainingLevelA) << level;
    }
}

// The first training operation's observation closes the overlay; what it had lifted is back on the screen.
TEST(TrainingTutorial, ItsEndGivesTheLiftedButtonsBackBeforeTheOverlayCloses) {
    AidWorld w(UIPlaying::TrainingLevelA);
    w.Frames(10);
    ASSERT_TRUE(Overlay());
    engine::Object* arrow = &w.playing().arrowScript->gameObject();
    engine::Object* home = arrow->transform().parent().ifAlive();
    Overlay()->ShowHighLightBtn(UITutorial::DisplayBtnType::ToolBoxArrow, UITutorial::GestureType::RightDrag);
    EXPECT_NE(arrow->transform().parent().ifAlive(), home);
    w.playing().StartCheckOperationResult();
    w.Frames(2);
    EXPECT_FALSE(Overlay());
    ASSERT_TRUE(w.playing().arrowScript);
    EXPECT_EQ(w.playing().arrowScript->transform().parent().ifAlive(), home);
}

// The sheet is among the buttons that the training registers; given back at the end it stays closed, so that it
// cannot cover the result screen (on "Ex. 2" it was raised above the blocker to be signed).
TEST(TrainingTutorial, ItsEndLeavesTheCaseSheetClosed) {
    for (int level : {UIPlaying::TrainingLevelA, UIPlaying::TrainingLevelB}) {
        AidWorld w(level);
        w.Frames(10);
        ASSERT_TRUE(Overlay());
        w.playing().OnCaseBtnClick(nullptr);
        ASSERT_TRUE(w.playing().profile->activeSelf());
        w.playing().StartCheckOperationResult();
        w.Frames(2);
        EXPECT_FALSE(w.playing().profile->activeSelf()) << "level " << level;
    }
}

// A swapped text holds the continue button deaf until it has settled, 0.7 s after the tap.
TEST(TutorialOverlay, AfterASwapTapsWaitUntilTheNewTextHasSettled) {
    AidWorld w(UIPlaying::TrainingLevelA);
    w.Frames(10);
    ASSERT_TRUE(Overlay());
    ASSERT_EQ(Overlay()->curTutorialStep, UITutorial::CutBegin);
    TapOn(w);
    w.Seconds(0.5f);
    EXPECT_EQ(Overlay()->tutorialText->text(), Overlay()->Text(UITutorial::LabelTextType::CameraMov));
    EXPECT_FALSE(Overlay()->backBtnResponse);
    EXPECT_EQ(Overlay()->curTutorialStep, UITutorial::CutBegin);
    w.Seconds(0.3f);
    EXPECT_TRUE(Overlay()->backBtnResponse);
    EXPECT_EQ(Overlay()->curTutorialStep, UITutorial::CameraMov);
}

// The first time level 4 is played the nurse introduces the expert and lifts its button with the clock held; the
// use it lends ends the lesson, costs nothing and leaves the button at home showing the lent item.
TEST(ExpertLesson, LevelFourLiftsTheExpertWhoseLentUseEndsItWithTheClockGoing) {
    AidWorld w(4);
    UIPlaying& p = w.playing();
    w.Frames(10);
    ASSERT_TRUE(Overlay());
    EXPECT_EQ(Overlay()->curTutorialStep, UITutorial::ExpertStart);
    EXPECT_TRUE(w.data().isShowExpertTutorial);
    EXPECT_FALSE(p.b_SinglerTimer);
    engine::Object& button = p.expertBtnSprite->gameObject();
    engine::Object* home = button.transform().parent().ifAlive();
    TapOn(w);
    EXPECT_EQ(button.transform().parent().ifAlive(), &Overlay()->gameObject());
    w.TapOn(button);
    w.Frames(2);
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(w.data().HasShowExpertTutorial());
    EXPECT_FALSE(w.data().isShowExpertTutorial);
    EXPECT_TRUE(p.b_SinglerTimer);
    EXPECT_EQ(button.transform().parent().ifAlive(), home);
    EXPECT_EQ(w.Stock(DataManager::ShopToolType::Expert), 1);
    EXPECT_FALSE(p.expertPlus->activeSelf());
    EXPECT_TRUE(p.expertPanel->activeInHierarchy());
}

// A tap that the expert refuses (the camera still gliding) hands the button back; the dark layer's next tap lifts
// it again, so the lesson never stalls. Leaving the level meanwhile lends nothing to the next operation.
TEST(ExpertLesson, ARefusedTapLiftsTheButtonAgainAndLeavingTheLevelLendsNothingOn) {
    AidWorld w(4);
    w.Frames(10);
    TapOn(w);
    CameraMoveInterface* glide = OperationCamMov::Current()->camMoveClass.get();
    ASSERT_TRUE(glide);
    glide->isMoving = true;
    engine::Object& button = w.playing().expertBtnSprite->gameObject();
    w.TapOn(button);
    ASSERT_TRUE(Overlay());
    EXPECT_NE(button.transform().parent().ifAlive(), &Overlay()->gameObject());
    TapOn(w);
    EXPECT_EQ(button.transform().parent().ifAlive(), &Overlay()->gameObject());
    w.data().curLevelIndex = 10;
    w.ui().LoadScence("OperationScence");
    w.Seconds(3);
    ASSERT_TRUE(UIPlaying::Instance);
    EXPECT_FALSE(w.data().isShowExpertTutorial);
}

// The CT training reads the film with the player: the heart on it blinks once the nurse says what it shows.
TEST(CTTraining, TheFilmsHeartBlinksWhileTheNurseReadsIt) {
    AidWorld w;
    w.ui().EnableUIPanel(UIPanelType::Tutorial);
    ASSERT_TRUE(Overlay());
    w.playing().OnCaseBtnClick(nullptr);
    UITutorial::CTScanEnded(false);
    auto film = w.playing().profile->GetComponentInChildren<CTResult>(true);
    ASSERT_TRUE(film && film->heart);
    TapOn(w);
    EXPECT_EQ(Overlay()->curTutorialStep, UITutorial::CTAnylasis);
    w.Seconds(0.1f);
    float alpha = film->heart->color().a;
    EXPECT_LT(alpha, 0.95f);
    EXPECT_GE(alpha, 0.5f);
}

// Of the nurse's moves asked for in one frame the last holds: a step that sends her out and the next one that gives
// her a text in the same frame leave her on the screen with that text, and the other way round she goes.
TEST(TutorialOverlay, TheLastOfTheNursesMovesInAFrameHolds) {
    for (bool endsShown : {true, false}) {
        SCOPED_TRACE(endsShown);
        AidWorld w(UIPlaying::TrainingLevelB);
        w.Seconds(1);
        UITutorial& nurse = *Overlay();
        ASSERT_FLOAT_EQ(nurse.nurseTweenPos->transform().localPosition().x, UITutorial::nursePos.x);
        if (endsShown) {
            nurse.HideNurseLabel();
            nurse.ShowNurseLabel(UITutorial::LabelTextType::CutHeart);
        } else {
            nurse.ShowNurseLabel(UITutorial::LabelTextType::CutHeart);
            nurse.HideNurseLabel();
        }
        w.Seconds(1);
        float x = nurse.nurseTweenPos->transform().localPosition().x;
        EXPECT_FLOAT_EQ(x, endsShown ? UITutorial::nursePos.x : UITutorial::NurseHidePos.x);
        EXPECT_FALSE(nurse.isLabelMoving);
    }
}

}  // namespace
}  // namespace tests
