// The operation camera in the operating room: pans, tilts and pinches within the rig's limits, the glide of the
// first levels, the dive into the patient and the way back out.
#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "core/button_base.h"
#include "guidance/ui_tutorial.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace tests {
namespace {

using engine::vec2;
using engine::vec3;

struct Room : OperationWorld {
    explicit Room(int level = 10) : OperationWorld(level) {
        world.Provide(std::make_unique<engine::Physics>());
        LoadOperation();
        playing().OnProfileCrossBtnClick(nullptr);  // the case sheet opens over the patient at the start
        Frames(4);
    }
    OperationCamMov& cam() { return *OperationCamMov::Instance; }
    engine::Transform& rig() { return cam().transform(); }
    void Drag(int finger, vec2 from, vec2 to, int steps = 10) {
        world.input().FingerDown(finger, from);
        Frames();
        for (int i = 1; i <= steps; i++) {
            world.input().FingerMove(finger, from + (to - from) * (float(i) / float(steps)));
            Frames();
        }
        world.input().FingerUp(finger, to);
        Frames(2);
    }
    // Two fingers moving together, each from its start by its own offset.
    void TwoFingers(vec2 a, vec2 b, vec2 da, vec2 db, int steps = 10) {
        world.input().FingerDown(0, a);
        world.input().FingerDown(1, b);
        Frames();
        for (int i = 1; i <= steps; i++) {
            float f = float(i) / float(steps);
            world.input().FingerMove(0, a + da * f);
            world.input().FingerMove(1, b + db * f);
            Frames();
        }
        world.input().FingerUp(0, a + da);
        world.input().FingerUp(1, b + db);
        Frames(2);
    }
};

TEST(OperationCamera, APanOverTheOperatingAreaMovesTheRigLevelAndStopsAtItsLimits) {
    Room w;
    vec3 start = w.rig().position();
    vec3 euler = w.rig().eulerAngles();
    w.Drag(0, {300, 400}, {300, 300});
    // Dragging the patient down brings the camera towards the head (-z) at the same height and angle.
    EXPECT_LT(w.rig().position().z, start.z - 0.5f);
    EXPECT_FLOAT_EQ(w.rig().position().y, start.y);
    EXPECT_NEAR(w.rig().eulerAngles().x, euler.x, 1e-3f);
    for (int i = 0; i < 12; i++) w.Drag(0, {300, 700}, {300, 100});
    for (int i = 0; i < 12; i++) w.Drag(0, {100, 400}, {460, 400});
    const auto& limit = w.cam().camPosLimit;
    EXPECT_FLOAT_EQ(w.rig().position().z, limit[4]);
    EXPECT_FLOAT_EQ(w.rig().position().x, limit[1]);
}

TEST(OperationCamera, AnInstrumentInHandKeepsTheCameraFromPanning) {
    Room w;
    SelectTool::Instance->SetToolIndex(0);
    vec3 start = w.rig().position();
    w.Drag(0, {300, 400}, {300, 200});
    EXPECT_EQ(w.rig().position(), start);
}

TEST(OperationCamera, ThePinchAndTheTiltStayWithinTheirLimitsAndAStepPastThemChangesNothing) {
    Room w;
    // A spread that would pass the lowest height is refused whole, the angle too.
    vec3 before = w.rig().position(), euler = w.rig().eulerAngles();
    w.TwoFingers({200, 400}, {280, 400}, {-160, 0}, {160, 0}, 1);
    EXPECT_EQ(w.rig().position(), before);
    EXPECT_NEAR(glm::distance(w.rig().eulerAngles(), euler), 0, 1e-3f);
    // A small spread comes closer along the view.
    w.TwoFingers({200, 400}, {280, 400}, {-20, 0}, {20, 0});
    EXPECT_LT(w.rig().position().y, before.y - 0.5f);
    // Both fingers down the screen tilt the camera up, and never below 20 degrees.
    float pitch = w.rig().eulerAngles().x;
    w.TwoFingers({200, 500}, {300, 500}, {0, -300}, {0, -300});
    EXPECT_LT(w.rig().eulerAngles().x, pitch - 1);
    for (int i = 0; i < 10; i++) w.TwoFingers({200, 700}, {300, 700}, {0, -600}, {0, -600});
    EXPECT_NEAR(w.rig().eulerAngles().x, 20, 1e-3f);
}

TEST(OperationCamera, ATapGlidesTheCameraBackOverTheTargetOnlyOnTheFirstThreeLevels) {
    for (int level : {0, 3}) {
        Room w(level);
        w.Drag(0, {300, 400}, {300, 150});
        vec3 afterPan = w.rig().position();
        w.Seconds(1.2f);
        bool glided = glm::distance(w.rig().position(), afterPan) > 0.5f;
        EXPECT_EQ(glided, level == 0) << level;
    }
}

TEST(OperationCamera, TheDiveArrivesInsideLockedAndTheMoveOutComesBackToTheStartPose) {
    Room w;
    vec3 start = w.rig().position();
    vec3 euler = w.rig().eulerAngles();
    int heard = 0;
    w.cam().OnMovInFinishListener.Subscribe(&w.playing(), [&] { heard++; });
    w.Dive();
    EXPECT_TRUE(w.cam().isIn);
    EXPECT_EQ(heard, 1);
    EXPECT_NEAR(glm::distance(w.rig().position(), vec3(-85, 21.3f, -21)), 0, 1e-3f);
    EXPECT_NEAR(w.rig().eulerAngles().x, 90, 1e-2f);
    auto camera = w.rig().gameObject().GetComponentInChildren<engine::Camera>();
    EXPECT_FALSE(camera->Sees(OperationCamMov::OutsideOnlyLayer));
    EXPECT_TRUE(w.cam().camMoveClass->lockOneFingerMov && w.cam().camMoveClass->lockTwoFingerMov);
    w.cam().UnlockTwoFinger();
    EXPECT_TRUE(w.cam().camMoveClass->lockTwoFingerMov);

    w.playing().OnCamMovBtnClick();
    w.Seconds(1.5f);
    EXPECT_FALSE(w.cam().isIn);
    EXPECT_NEAR(glm::distance(w.rig().position(), start), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(w.rig().eulerAngles(), euler), 0, 1e-2f);
    EXPECT_TRUE(camera->Sees(OperationCamMov::OutsideOnlyLayer));
    EXPECT_FALSE(w.cam().camMoveClass->lockOneFingerMov);
    // After a move out the button waits for the next opened wound.
    EXPECT_FALSE(w.playing().camMovBtnBase->isActive);
}

// A retractor put away during the dive greys the button; arriving inside gives it back, or the player is trapped.
TEST(OperationCamera, ArrivingInsideOnARegularLevelGivesTheCameraButtonBack) {
    Room w;
    w.playing().OnMovInBtnClick.Subscribe(&w.cam(), [&](vec3 s, vec3 t, vec3 m) { w.cam().CanMoveIn(s, t, m); });
    w.playing().camTarPos = {-85, 21.3f, -21};
    w.playing().EnableCamMovBtn();
    w.playing().OnCamMovBtnClick();
    w.Frames(5);
    w.playing().DisableCamMovBtn();
    w.Seconds(1.5f);
    ASSERT_TRUE(w.cam().isIn);
    EXPECT_TRUE(w.playing().camMovBtnBase->isActive);
}

// On the first levels a touch that ends glides the camera back over the target line. Neither a glide under way when
// the dive starts nor a touch that ends during it (the cancel button, after a tool has freed the fingers) may pull
// the camera back out once it has arrived.
TEST(OperationCamera, NoGlidePullsTheCameraOutOfADive) {
    for (bool glideFirst : {true, false}) {
        Room w(0);
        if (glideFirst) w.Drag(0, {300, 400}, {300, 150});
        w.playing().OnMovInBtnClick.Subscribe(&w.cam(), [&](vec3 s, vec3 t, vec3 m) { w.cam().CanMoveIn(s, t, m); });
        w.playing().camTarPos = {-85, 21.3f, -21};
        w.playing().camMidPos = {-11, 10, -1.9f};
        w.playing().EnableCamMovBtn();
        w.playing().OnCamMovBtnClick();
        w.Frames(15);
        if (!glideFirst) {
            w.cam().UnlockFinger();
            w.cam().UnlockTwoFinger();
            w.world.input().FingerDown(0, {116, 680});
            w.Frames();
            w.world.input().FingerUp(0, {116, 680});
        }
        w.Seconds(2.5f);
        ASSERT_TRUE(w.cam().isIn) << glideFirst;
        EXPECT_NEAR(glm::distance(w.rig().position(), vec3(-85, 21.3f, -21)), 0, 1e-3f) << glideFirst;
        EXPECT_TRUE(w.cam().camMoveClass->lockOneFingerMov && w.cam().camMoveClass->lockTwoFingerMov);
    }
}

// Level 5's first dive with the gland in view: the nurse's lesson holds the clock and the bleeding and a tap ends it
// for good. An aid's lesson still at work keeps the overlay, and the gland's waits for a later dive.
TEST(OperationCamera, TheFirstDiveOfLevelFiveTeachesTheGlandsDragUnlessAnAidsLessonRuns) {
    for (bool aidRunning : {false, true}) {
        Room w(5);
        DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::AdrinalGlandLeft_Excise;
        w.data().isShowAdrenalineTutorial = aidRunning;
        w.DropAdvice();  // the advised order would refuse a dive before the cut
        w.Dive();
        UITutorial* overlay = UITutorial::Instance.ifAlive();
        if (aidRunning) {
            EXPECT_FALSE(overlay && overlay->curTutorialStep == UITutorial::AdrenalExise);
            continue;
        }
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->curTutorialStep, UITutorial::AdrenalExise);
        EXPECT_FALSE(w.playing().b_SinglerTimer || w.playing().b_SingleBleeding);
        w.Seconds(1);
        overlay->OnBackBtnClick();
        w.Frames(2);
        EXPECT_TRUE(w.data().HasShowAdrenalExiseTutorial());
        EXPECT_FALSE(w.ui().tutorialPanel);
        EXPECT_TRUE(w.playing().b_SinglerTimer && w.playing().b_SingleBleeding);
    }
}

TEST(OperationCamera, TheDragOutHintRunsAThirdOfTheWidthTowardsTheFarCorner) {
    Room w;
    struct Case {
        vec3 from, aim;
    };
    for (Case c : {Case{{100, 600, 0}, {480, 0, 0}}, Case{{100, 200, 0}, {480, 800, 0}}, Case{{300, 600, 0}, {0, 0, 0}},
                   Case{{240, 400, 0}, {0, 800, 0}}}) {
        vec3 end = w.cam().GetGestureEndPos(c.from);
        EXPECT_NEAR(glm::distance(end, c.from), 160, 1e-3f);
        EXPECT_NEAR(glm::dot(glm::normalize(end - c.from), glm::normalize(c.aim - c.from)), 1, 1e-5f);
    }
}

}  // namespace
}  // namespace tests
