// The tool framework: the driver's touch rules, the cost rule, the zoom and the finger-following component.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "../operation/aid_world.h"
#include "../operation/operation_world.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "platform/data/templates.h"
#include "platform/ui/tween.h"
#include "tools/tool_fun_mgr.h"
#include "tools/tool_move.h"

namespace tests {
namespace {

struct Instrument {
    engine::Handle<engine::Object> object;
    engine::Handle<ProbeTool> tool;
    engine::Handle<ToolFunMgr> driver;
};

Instrument Make(OperationWorld& w, ToolType type) {
    Instrument i;
    i.object = w.world.CreateObject("Instrument");
    i.tool = i.object->AddComponent<ProbeTool>();
    i.driver = i.object->AddComponent<ToolFunMgr>();
    i.driver->curType = type;
    return i;
}

TEST(ToolDriver, ItBeginsOnceThenWorksOnALiftedSingleTouchOrWhileTheButtonIsHeld) {
    OperationWorld w;
    w.StartScreenOnly();
    Instrument laser = Make(w, ToolType::Lazer);
    w.Frames(3);
    EXPECT_EQ(laser.tool->begins, 1);
    EXPECT_EQ(laser.tool->functions, 0);
    EXPECT_EQ(laser.tool->selfFunctions, 3);
    EXPECT_EQ(ToolFunMgr::UsedToolType, ToolType::Lazer);
    EXPECT_EQ(w.playing().SelectedToolName(), "jiguang");
    EXPECT_EQ(w.playing().Description(), UIPlaying::OperateDescriptin::LASER);
    // A tap: began, then ended, each in a frame of its own; only the lift counts.
    w.world.input().FingerDown(0, {100, 100});
    w.world.input().FingerUp(0, {100, 100});
    w.Frames(3);
    EXPECT_EQ(laser.tool->functions, 1);
    w.playing().CanToolUsed = true;
    w.Frames(4);
    EXPECT_EQ(laser.tool->functions, 5);
    EXPECT_EQ(laser.tool->begins, 1);
}

TEST(ToolDriver, KindsWithoutAnIconShowNothingAndKeepTheDescription) {
    OperationWorld w;
    w.StartScreenOnly();
    w.playing().SetDescription(UIPlaying::OperateDescriptin::GAUZE);
    EXPECT_EQ(ToolFunMgr::GetToolNameByType(ToolType::Heart), "Nothing");
    EXPECT_EQ(ToolFunMgr::GetToolNameByType(ToolType::Finger), "Nothing");
    EXPECT_EQ(w.playing().Description(), UIPlaying::OperateDescriptin::GAUZE);
    Instrument expert = Make(w, ToolType::Expert);
    w.Frames();
    EXPECT_EQ(w.playing().SelectedToolName(), "Nothing");
    EXPECT_EQ(w.playing().Description(), UIPlaying::OperateDescriptin::GAUZE);
    EXPECT_EQ(ToolFunMgr::GetToolNameByType(ToolType::Expert), "");
    EXPECT_EQ(w.playing().Description(), UIPlaying::OperateDescriptin::EXPERT);
}

// Right is asked first and wins; with `canLoseOnece` an instrument pays once for its whole life.
TEST(ToolCosts, TheRightCostComesFirstAndAOnceOnlyInstrumentPaysOnce) {
    OperationWorld w;
    w.StartScreenOnly();
    Instrument i = Make(w, ToolType::Saw);
    w.Frames();
    ProbeTool& t = *i.tool;
    t.right = t.bad = true;
    t.Check();
    EXPECT_EQ(t.rightCosts, 1);
    EXPECT_EQ(t.badAsked, 0);
    t.right = false;
    t.Check();
    t.Check();
    EXPECT_EQ(t.wrongCosts, 2);
    t.canLoseOnece = true;
    t.Check();
    t.right = true;
    t.Check();
    EXPECT_EQ(t.wrongCosts, 3);
    EXPECT_EQ(t.rightCosts, 1);
}

TEST(ToolCosts, WithoutAnOperationScreenNothingIsPaid) {
    OperationWorld w;
    Instrument i = Make(w, ToolType::Saw);
    w.Frames();
    i.tool->bad = true;
    i.tool->Check();
    EXPECT_EQ(i.tool->wrongCosts, 0);
    EXPECT_EQ(i.tool->badAsked, 0);
}

TEST(ToolDriver, MostInstrumentsFollowTheZoomFromTwiceTheirSizeToTheirOwn) {
    OperationWorld w;
    FakeCamera& camera = w.Camera(OperationCamMov::ScenceName::Normal);
    w.StartScreenOnly();
    Instrument laser = Make(w, ToolType::Lazer);
    Instrument knife = Make(w, ToolType::Knife);
    w.Frames();
    for (auto [ceof, scale] : {std::pair{0.5f, 1.75f}, {-1.0f, 2.0f}, {3.0f, 1.0f}, {0.0f, 2.0f}}) {
        camera.OnScaleChange.Raise(ceof);
        EXPECT_FLOAT_EQ(laser.object->transform().localScale().x, scale) << ceof;
        EXPECT_FLOAT_EQ(knife.object->transform().localScale().x, 1) << ceof;
    }
    w.world.Destroy(*laser.object);
    w.world.Destroy(*knife.object);
    EXPECT_FALSE(camera.OnScaleChange.hasSubscribers());
}

TEST(ToolMove, TheInstrumentRidesUnderTheFingerWhileTheButtonIsHeldAndIsParkedOtherwise) {
    OperationWorld w;
    w.StartScreenOnly();
    auto toolCam = w.world.CreateObject("ToolCamera");
    toolCam->transform().SetPosition({140, 45, 45});
    Instrument needle = Make(w, ToolType::Needle);
    Instrument laser = Make(w, ToolType::Lazer);
    for (auto& i : {needle, laser}) i.object->AddComponent<ToolMove>()->toolCam = toolCam;
    laser.object->transform().SetPosition({1, 2, 3});
    w.Frames();
    auto& move = *needle.object->GetComponent<ToolMove>();
    // 480 x 800: the vertical zero at 348 pixels, 6 units from the centre to either side.
    EXPECT_EQ(move.halfHight, 348);
    EXPECT_EQ(move.halfWidth, 240);
    EXPECT_FLOAT_EQ(move.widthLength, 6);
    w.playing().CanToolUsed = true;
    w.world.input().FingerDown(0, {480, 696});
    w.Frames();
    engine::vec3 p = needle.object->transform().position();
    EXPECT_NEAR(p.x, 146, 1e-4);
    EXPECT_NEAR(p.y, 55, 1e-4);
    EXPECT_NEAR(p.z, 55, 1e-4);
    w.playing().CanToolUsed = false;
    w.Frames();
    EXPECT_EQ(needle.object->transform().position(), ToolMove::ParkedPos);
    EXPECT_EQ(laser.object->transform().position(), engine::vec3(1, 2, 3));
}

// A training operation with its overlay up and one incision: at the step that asks for it, the bar's instrument of
// that name is taken up.
UITutorial* TakeUpOnTraining(AidWorld& w, const char* toolName, UITutorial::TutorialStep step) {
    w.Frames(10);
    UITutorial* overlay = UITutorial::Instance.ifAlive();
    if (!overlay) return nullptr;
    w.world.CreateObject("Wound", w.registry().knifeWoundContainer);
    auto& bar = w.registry().generateList;
    auto model = std::find_if(bar.begin(), bar.end(), [&](auto& m) { return m->toolName == toolName; });
    if (model == bar.end()) return nullptr;
    std::filesystem::remove(w.folder / ("templates/Tools/" + std::string(toolName) + ".yaml"));  // the real one
    overlay->SetStep(step);
    w.Frames();
    overlay->HideGesture();
    w.registry().SetToolIndex(int(model - bar.begin()));
    w.Frames(2);
    return w.registry().curTool ? overlay : nullptr;
}

// On a training operation an instrument taken up shows its stroke with the overlay's finger, over and over: the
// scalpel down through the training target, the needle rightwards across the first wound, the gauze along the
// patient, the laser from the heart to the right and back, the swab round the training point; the others tap where
// they are to work.
TEST(TrainingHints, TheInstrumentsShowWhatToDoOnceTakenUp) {
    enum class Way { Down, Right, Along };
    using Style = engine::TweenStyle;
    struct Stroke {
        const char* toolName;
        int level;  // the training operation that teaches the instrument
        UITutorial::TutorialStep step;
        Way way;
        Style style = Style::Loop;
    };
    const Stroke strokes[] = {
        {"Knife", UIPlaying::TrainingLevelA, UITutorial::SelectKnife, Way::Down},
        {"Needle", UIPlaying::TrainingLevelB, UITutorial::SelectNeedle, Way::Right},
        {"Bandage", UIPlaying::TrainingLevelB, UITutorial::SelectBandage, Way::Along},
        {"jiguang", UIPlaying::TrainingLevelB, UITutorial::SelectLazer, Way::Right, Style::PingPong}};
    for (const Stroke& stroke : strokes) {
        SCOPED_TRACE(stroke.toolName);
        AidWorld w(stroke.level);
        UITutorial* overlay = TakeUpOnTraining(w, stroke.toolName, stroke.step);
        ASSERT_TRUE(overlay);
        ASSERT_TRUE(overlay->movStraightGesture->activeSelf());
        auto tween = overlay->movStraightGesture->GetComponent<engine::TweenPosition>();
        EXPECT_EQ(tween->style, stroke.style);
        engine::vec3 move = tween->to - tween->from;
        if (stroke.way == Way::Down) {
            EXPECT_LT(move.y, 0);
            EXPECT_NEAR(move.x, 0, 1e-3f);
        } else if (stroke.way == Way::Right) {
            EXPECT_GT(move.x, 0);
            EXPECT_NEAR(move.y, 0, 1e-3f);
        } else {
            EXPECT_GT(glm::length(move), 10);
        }
    }
    // A tap shows where the work is: the retractor's place, the syringe's point, the chest's bones for the hammer,
    // the heart's bleeding for the spray, the old heart's place for the new one.
    const Stroke taps[] = {{"Retractor", UIPlaying::TrainingLevelA, UITutorial::SelectRetractor, Way::Along},
                           {"Syrine", UIPlaying::TrainingLevelA, UITutorial::SelectSyrine, Way::Along},
                           {"Hammer", UIPlaying::TrainingLevelB, UITutorial::SelectHammer, Way::Along},
                           {"Spray", UIPlaying::TrainingLevelB, UITutorial::SelectSpray, Way::Along},
                           {"ZZHeart", UIPlaying::TrainingLevelB, UITutorial::SelectHeart, Way::Along}};
    for (const Stroke& tap : taps) {
        SCOPED_TRACE(tap.toolName);
        AidWorld w(tap.level);
        UITutorial* overlay = TakeUpOnTraining(w, tap.toolName, tap.step);
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(overlay->clickGesture->activeSelf());
    }
    // The swab's finger circles over the training point, where the main camera shows it.
    AidWorld w(UIPlaying::TrainingLevelA);
    UITutorial* overlay = TakeUpOnTraining(w, "TweezersCutton", UITutorial::SelectTweezers);
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(Circling(*overlay));
    engine::vec3 point = w.registry().TutorialScreenPos();
    EXPECT_LT(glm::distance(w.ScreenPoint(*overlay->movAroundGesture->transform().parent()), engine::vec2(point)), 1);
    EXPECT_FALSE(overlay->clickGesture->activeSelf());
}

// On the first guided level the advice overlay's finger drags a lodged ring to the forceps' tray, until the jaws
// take it.
TEST(TrainingHints, TheForcepsShowTheRingsWayToTheTrayOnTheFirstGuidedLevel) {
    AidWorld w(1);
    w.Frames(5);
    UISBTutorial* overlay = UISBTutorial::Instance.ifAlive();
    ASSERT_TRUE(overlay && overlay->ringGesture);
    auto wound = w.world.CreateObject("Wound", w.registry().knifeWoundContainer);
    engine::Templates::Instantiate("ForeignBody/ring", w.world, wound);
    overlay->HideRingGesture();
    std::filesystem::remove(w.folder / "templates/Tools/Tweezers.yaml");  // the real forceps
    auto& bar = w.registry().generateList;
    auto model = std::find_if(bar.begin(), bar.end(), [](auto& m) { return m->toolName == "Tweezers"; });
    ASSERT_NE(model, bar.end());
    w.registry().SetToolIndex(int(model - bar.begin()));
    w.Frames(2);
    ASSERT_TRUE(w.registry().curTool);
    EXPECT_TRUE(overlay->ringGesture->gameObject().activeSelf());
    EXPECT_NE(overlay->ringGesture->from, overlay->ringGesture->to);
}

}  // namespace
}  // namespace tests
