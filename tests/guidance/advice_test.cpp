// The advice of the guided levels: the step tables and their window, the step box, the camera button's refusals,
// the overlay's chained advices and highlights, and the two dialogs.
#include <filesystem>

#include <gtest/gtest.h>

#include "../body/wound_world.h"
#include "../operation/operation_world.h"
#include "../tools/instrument_world.h"
#include "core/button_base.h"
#include "guidance/advice_dialogs.h"
#include "guidance/advice_steps.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/generate_tool_by_name.h"
#include "platform/data/templates.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"
#include "tools/bandage_func.h"
#include "tools/retractor_func.h"
#include "tools/tool_fun_mgr.h"

namespace tests {
namespace {

// Every guided level has a step of each kind for its window: as many texts as tools, the window inside the list,
// and the first four steps the same on every level.
TEST(AdviceSteps, EveryGuidedLevelHasOneTextAStepAndItsWindowInsideTheList) {
    OperationWorld w;
    for (int level : {0, 1, 2, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE(level);
        auto lists = AdviceSteps::Read(level);
        ASSERT_TRUE(lists);
        EXPECT_EQ(lists->tools.size(), lists->descriptions.size());
        EXPECT_EQ(std::vector<int>(lists->tools.begin(), lists->tools.begin() + 4), (std::vector<int>{13, 12, 2, 5}));
        AdviceSteps::Window window = AdviceSteps::WindowOf(level);
        EXPECT_EQ(window.needIn, 4);
        EXPECT_LT(window.needOut, int(lists->tools.size()));
        EXPECT_EQ(lists->tools.back(), int(ToolType::Bandage));
    }
    EXPECT_FALSE(AdviceSteps::Read(3));
    EXPECT_FALSE(AdviceSteps::Read(10));
}

TEST(AdviceSteps, AStepIsOutOfPlaceOnTheWrongSideOfThePatient) {
    struct Case {
        int index;
        bool inside, out;
    } cases[] = {{3, false, false}, {3, true, false}, {4, false, true},
                 {6, true, false},  {7, true, true},  {7, false, false}};
    for (auto c : cases) EXPECT_EQ(AdviceSteps::OutOfPlace(c.index, {4, 7}, c.inside), c.out) << c.index;
}

TEST(AdviceSteps, TheDrawerShowsTheOverlaysAdviceForTheStepOnTheFirstTwoLevels) {
    struct Case {
        int level, step, advice, slot;
    } cases[] = {{0, 0, 5, -1},  {0, 3, 8, -1}, {0, 4, -1, 4}, {0, 5, 11, -1}, {0, 6, 13, -1}, {0, 7, 13, -1},
                 {0, 9, 17, -1}, {1, 0, 2, -1}, {1, 5, 8, -1}, {1, 9, 13, -1}, {2, 0, -1, -1}};
    for (auto c : cases) {
        auto advice = AdviceSteps::ForDrawer(c.level, c.step);
        EXPECT_EQ(advice.advice, c.advice) << c.level << " " << c.step;
        EXPECT_EQ(advice.toolSlot, c.slot) << c.level << " " << c.step;
    }
}

// A guided level in the operating room, with its overlay and tool bar, the case sheet read and closed.
class GuidedWorld : public OperationWorld {
public:
    explicit GuidedWorld(int level) : OperationWorld(level) {
        Camera(OperationCamMov::ScenceName::Normal);
        LoadOperation();
        Frames(3);
        CloseCaseSheet();
    }
    UISBTutorial& overlay() { return *UISBTutorial::Instance; }
    void Tap() {
        world.input().FingerDown(0, {240, 300});
        Frames();
        world.input().FingerUp(0, {240, 300});
        Frames(2);
    }
    bool AdviceBoxShown() { return playing().adviceTweenPos && playing().adviceTweenPos->gameObject().activeSelf(); }
};

TEST(StepAdvice, LevelSixMovesToTheFirstStepInsideAndThenWaitsForTheCamera) {
    GuidedWorld w(6);
    UIPlaying& p = w.playing();
    ASSERT_TRUE(p.needAdvice);
    ASSERT_EQ(p.toolAdviceList.size(), 10u);
    p.adviceIndex = 3;
    p.ShowNextAdvice(false);
    EXPECT_EQ(p.adviceIndex, 4);
    EXPECT_TRUE(w.AdviceBoxShown());
    EXPECT_EQ(p.adviceLabel->text(), "SCALPEL");
    p.ShowNextAdvice(false);
    EXPECT_EQ(p.adviceIndex, 4);
}

TEST(StepAdvice, LevelThreeIsInAdviceModeWithoutSteps) {
    GuidedWorld w(3);
    UIPlaying& p = w.playing();
    EXPECT_TRUE(p.needAdvice);
    EXPECT_TRUE(p.toolAdviceList.empty());
    EXPECT_EQ(p.needIn, 0);
    EXPECT_EQ(p.needOut, 0);
    p.ShowNextAdvice(true);
    p.ShowAdvice();
    EXPECT_FALSE(w.AdviceBoxShown());
}

// On level 4 the camera may go in only from the dive's step and out only after the steps inside.
TEST(StepAdvice, TheCameraButtonWarnsOfAMoveOutOfTheAdvisedOrderOnLevelFour) {
    struct Case {
        int index;
        bool inside, warns;
    } cases[] = {{2, false, true}, {4, false, false}, {5, true, true}, {7, true, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.index);
        GuidedWorld w(4);
        OperationCamMov::Current()->isIn = c.inside;
        w.playing().adviceIndex = c.index;
        w.playing().OnCamMovBtnClick();
        w.Frames();
        EXPECT_EQ(w.Open(UIPanelType::SBConfirm), c.warns);
    }
}

// Level 0 opens on four advices chained by taps: the profile, the CT picture, the treatment and the close button,
// whose copy alone takes the tap that closes the sheet and brings the zoom hint.
TEST(AdviceOverlay, LevelZeroChainsItsFirstAdvicesOnTapsAndCountsNoTapTooEarly) {
    OperationWorld w(0);
    w.Camera(OperationCamMov::ScenceName::Normal);
    w.LoadOperation();
    w.Frames(3);
    UISBTutorial& o = *UISBTutorial::Instance;
    ASSERT_TRUE(o.IsShown());
    EXPECT_EQ(o.CurIndex(), 1);
    EXPECT_FALSE(w.playing().canTimerWork);  // the clock waits for the reader
    o.OnBtnClick();                          // too early: the button answers after 0.3 s
    EXPECT_TRUE(o.IsShown());
    for (int next = 1; next <= 3; next++) {
        w.Seconds(0.4f);
        o.OnBtnClick();
        w.Seconds(0.4f);
        ASSERT_EQ(o.CurIndex(), next + 1);
        EXPECT_TRUE(o.redArea->gameObject().activeSelf());
    }
    EXPECT_TRUE(o.profileBoxClollider->enabled());
    EXPECT_FALSE(o.camBoxCollider->enabled());
    ButtonBase& copy = *o.profileBoxClollider->gameObject().GetComponent<ButtonBase>();
    copy.OnClick(copy);
    w.Frames();
    EXPECT_FALSE(w.playing().profile->activeSelf());
    EXPECT_EQ(o.CurIndex(), 5);
    EXPECT_TRUE(o.finger->activeSelf());
}

// Over the open case sheet the nurse and her box leave its lowest row to be read, and over the room the camera
// button that she asks for; each copy lies on its button, on the usual screen and on a tall one, whose sheet is
// shrunk to its width.
TEST(AdviceOverlay, TheAdvicesLeaveTheSheetsLowestRowAndTheCameraButtonInView) {
    for (engine::ivec2 size : {engine::ivec2(480, 800), engine::ivec2(1080, 2400)}) {
        SCOPED_TRACE(size.y);
        OperationWorld w(0);
        w.world.device().screenWidth = size.x;
        w.world.device().screenHeight = size.y;
        w.Camera(OperationCamMov::ScenceName::Normal);
        w.LoadOperation();
        w.Frames(3);
        UISBTutorial& o = *UISBTutorial::Instance;
        engine::Transform& space = o.transform();
        auto rect = [&](const engine::Widget& widget, engine::vec3 at) {
            engine::vec4 r = widget.localRect();
            engine::vec3 a = space.InverseTransformPoint(widget.transform().TransformPoint({r.x, r.y, 0}));
            engine::vec3 b = space.InverseTransformPoint(widget.transform().TransformPoint({r.z, r.w, 0}));
            engine::vec3 shift = at - widget.transform().localPosition();  // where its tween ends
            return engine::vec4(a.x + shift.x, a.y + shift.y, b.x + shift.x, b.y + shift.y);
        };
        auto overlaps = [](engine::vec4 a, engine::vec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; };
        auto row = w.playing().profile->transform().Find("Treatment")->GetComponent<engine::Widget>();
        for (int advice = 0; advice <= 3; advice++) {
            SCOPED_TRACE(advice);
            w.Seconds(0.4f);  // the sheet has opened
            engine::vec4 treatment = rect(*row, row->transform().localPosition());
            EXPECT_FALSE(overlaps(rect(*o.nurse, o.nurseTweenPos->to), treatment));
            EXPECT_FALSE(overlaps(rect(*o.labelBack, o.labelTweenPos->to), treatment));
            o.OnBtnClick();
            w.Seconds(0.4f);
        }
        engine::vec3 copy = o.profileBoxClollider->transform().position();
        engine::vec3 close = w.playing().profileCrossBtn->transform().position();
        EXPECT_LT(glm::distance(engine::vec2(copy), engine::vec2(close)), 0.01f);

        // The advice that asks for the camera leaves its button in view, beside its copy.
        ButtonBase& closing = *o.profileBoxClollider->gameObject().GetComponent<ButtonBase>();
        closing.OnClick(closing);
        w.Seconds(1);
        ASSERT_FALSE(w.playing().profile->activeInHierarchy());
        o.ShowAdvice(0, true, 9, true);
        w.Seconds(0.4f);
        auto camera = w.playing().camMovBtn->GetComponent<engine::Widget>();
        engine::vec4 button = rect(*camera, camera->transform().localPosition());
        EXPECT_FALSE(overlaps(rect(*o.labelBack, o.labelTweenPos->to), button));
        EXPECT_FALSE(overlaps(rect(*o.nurse, o.nurseTweenPos->to), button));
        EXPECT_LT(glm::distance(engine::vec2(o.camBoxCollider->transform().position()),
                                engine::vec2(camera->transform().position())),
                  0.01f);
    }
}

// A highlight leaves only the advised tool usable, and the lifted finger gives every tool its state back.
TEST(AdviceOverlay, AToolHighlightEnablesOneToolUntilTheFingerIsLifted) {
    GuidedWorld w(1);
    w.Frames(3);
    UISBTutorial& o = w.overlay();
    auto& tools = SelectTool::Instance->generateList;
    ASSERT_GT(tools.size(), 3u);
    std::vector<bool> before;
    for (auto& t : tools) before.push_back(t->IsEnabled());
    o.ShowAdvice(0, true, 2, true);  // "select the forceps"
    int enabled = 0;
    for (auto& t : tools) enabled += t->IsEnabled();
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(tools[0]->IsEnabled());
    EXPECT_FALSE(o.backBtn->activeSelf());
    w.Tap();
    for (size_t i = 0; i < tools.size(); i++) EXPECT_EQ(tools[i]->IsEnabled(), before[i]) << i;
    EXPECT_FALSE(o.IsShown());
}

// On level 2 the dressed wound brings the advice to sign, and only then does advice mode end.
TEST(AdviceOverlay, LevelTwosLastAdviceShowsBeforeAdviceModeEnds) {
    WoundWorld w(2);
    w.Registry();
    auto overlay = UISBTutorial::Instance;  // the screen opened it
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(w.playing().needAdvice);
    KnifeWoundMgr& wound = w.Wound(140, 2, {-1, 0, 0});
    wound.OnWoundIsSurtured();
    auto object = w.world.CreateObject("Instrument");
    object->AddComponent<BandageFunc>();
    object->AddComponent<ToolFunMgr>()->curType = ToolType::Bandage;
    w.Frames();
    auto screen = [&](engine::vec3 p) { return engine::vec2(w.camera->WorldToScreenPoint(p)); };
    w.playing().CanToolUsed = true;
    w.world.input().FingerDown(0, screen({-1.3f, 0, 0}));
    w.Frames();
    for (int i = 1; i <= 12; i++) {
        w.world.input().FingerMove(
            0, screen(engine::Lerp(engine::vec3(-1.3f, 0, 0), engine::vec3(1.3f, 0, 0), float(i) / 12)));
        w.Frames();
    }
    w.world.input().FingerUp(0, screen({1.3f, 0, 0}));
    w.Frames(2);
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(overlay->CurIndex(), 2);
    EXPECT_EQ(overlay->label->text(), UISBTutorial::TextsOf(2)[1]);
    EXPECT_FALSE(w.playing().needAdvice);
}

// The advice to sign sends the player to the case button; the sheet it opens is not covered by the advice's box,
// and the clock stays stopped over it. An advice that is not about signing stays over the sheet.
TEST(AdviceOverlay, TheSigningAdviceGivesWayToTheCaseSheet) {
    for (bool signing : {true, false}) {
        SCOPED_TRACE(signing ? "signing" : "another advice");
        InstrumentWorld w(2, 1, InstrumentWorld::D::Heart_Change);
        auto overlay = UISBTutorial::Instance;
        ASSERT_TRUE(overlay);
        overlay->ShowAdvice(0, true, signing ? 1 : 0, true);
        w.Seconds(1);
        ASSERT_TRUE(overlay->IsShown());
        ASSERT_EQ(w.playing().caseResArea->activeSelf(), signing);
        w.playing().OnCaseBtnClick(nullptr);
        w.Frames(2);
        EXPECT_TRUE(w.playing().profile->activeSelf());
        EXPECT_EQ(overlay->IsShown(), !signing);
        EXPECT_FALSE(w.playing().canTimerWork);
    }
}

// Taken on a guided level, the retractor has the advice's finger tap the incision; once it sits there the finger
// goes.
TEST(AdviceOverlay, ATapHintOnTheIncisionWaitsForTheRetractorToSit) {
    WoundWorld w(1);
    std::filesystem::remove(w.folder / "templates/Tools/Retractor.yaml");
    SelectTool& registry = w.Registry();
    w.Camera(OperationCamMov::ScenceName::Normal);
    registry.mainCamera = w.camera;
    registry.knifeWoundContainer = w.world.CreateObject("KnifeWoundContainer");
    KnifeWoundMgr& wound = w.Wound(20, 2, {-1, 0, 0});
    wound.gameObject().transform().SetParent(registry.knifeWoundContainer);
    auto overlay = UISBTutorial::Instance;
    ASSERT_TRUE(overlay && overlay->clickFinger);
    ASSERT_TRUE(w.playing().needAdvice);
    EXPECT_FALSE(overlay->clickFinger->activeSelf());
    auto retractor = engine::Templates::Instantiate("Tools/Retractor", w.world)->GetComponent<RetractorFunc>();
    w.Frames();
    EXPECT_TRUE(overlay->clickFinger->activeSelf());
    w.playing().CanToolUsed = true;
    engine::vec2 middle(w.camera->WorldToScreenPoint({0.05f, 0, 0}));
    w.world.input().FingerDown(0, middle);
    w.Frames(4);
    w.world.input().FingerUp(0, middle);
    w.Frames(2);
    ASSERT_FALSE(retractor->canSearch);
    EXPECT_FALSE(overlay->clickFinger->activeSelf());
}

// Going back on level 1 with the scalpel in hand takes the cut away and gives health and bleeding back.
TEST(AdviceDialogs, GoingBackOnLevelOneUndoesTheCutMadeWithTheScalpelInHand) {
    WoundWorld w(1);
    w.Registry();
    w.Wound(40, 0.4f, {0, 0, 0});
    w.data().oldBleeding = 5;
    w.data().oldHealth = 3800;
    w.playing().SetLoseHealthVal(30);
    w.playing().curHealth = 3500;  // what the cut cost
    w.playing().adviceIndex = 3;
    w.playing().needAdvice = false;
    auto warning = w.world.CreateObject("SBConfirm")->AddComponent<UISBWarning>();
    w.Frames(2);
    EXPECT_TRUE(w.data().isShowSBConfirm);
    warning->OnNoBtnClick();
    w.Frames(2);
    EXPECT_EQ(SelectTool::Instance->knifeWoundContainer->transform().childCount(), 0);
    EXPECT_EQ(w.playing().LoseHealthVal(), 5);
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 3800);
    EXPECT_EQ(w.playing().adviceIndex, 2);
    EXPECT_TRUE(w.playing().needAdvice);
}

TEST(AdviceDialogs, DroppingTheAdviceShowsTheNurseAndHerRestartWantsEnergy) {
    GuidedWorld w(1);
    auto warning = w.world.CreateObject("SBConfirm")->AddComponent<UISBWarning>();
    w.Frames(2);
    warning->OnYesBtnClick();
    EXPECT_FALSE(w.playing().needAdvice);
    EXPECT_TRUE(w.playing().nurse->activeSelf());
    EXPECT_EQ(w.Reported("AbandonAdvice"), 1);
    w.data().SetEnergyNum(0);
    int operations = w.data().TotalOperationNum();
    auto restart = w.world.CreateObject("SBAdvice")->AddComponent<UISBAdvice>();
    w.Frames(2);
    restart->OnYesBtnClick();
    w.Frames();
    EXPECT_TRUE(w.Open(UIPanelType::Energy));
    EXPECT_EQ(w.data().TotalOperationNum(), operations);
}

}  // namespace
}  // namespace tests
