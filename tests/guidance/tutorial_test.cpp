// The tutorial overlay in a real operation scene: the aid tutorials from their threshold to their end, the
// refusals, the training strip's scroll and the buttons that a training operation's end hands back.
#include <gtest/gtest.h>

#include "../operation/aid_world.h"
#include "guidance/ui_tutorial.h"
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

const AidRun kAidRuns[] = {
    {Due::Adrenaline,
     [](AidWorld& w) {
         TapOn(w);  // AdrenalineStart: the adrenaline button is lifted
         w.TapOn(*w.playing().adrenalineBtnSprite);
         UITutorial::Finish(UITutorial::SelectAdrenaline);  // the injection has ended
         TapOn(w);                                          // AdrenalineEnd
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

}  // namespace
}  // namespace tests
