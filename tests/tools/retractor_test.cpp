// The retractor: seating on an incision, the two-finger spread and what a fully opened wound hands to the camera.
#include <filesystem>

#include <gtest/gtest.h>

#include "../body/wound_world.h"
#include "platform/data/templates.h"
#include "tools/retractor_func.h"

namespace tests {
namespace {

using engine::vec2;
using engine::vec3;

// An incision 2 long along x through the origin, a retractor in hand and the operation camera outside.
struct RetractorWorld : WoundWorld {
    RetractorWorld() {
        std::filesystem::remove(folder / "templates/Tools/Retractor.yaml");
        cam = &Camera(OperationCamMov::ScenceName::Normal);
        SelectTool& registry = Registry();
        registry.mainCamera = camera;
        registry.knifeWoundContainer = world.CreateObject("KnifeWoundContainer");
        wound = &Wound(20, 2, {-1, 0, 0});
        wound->gameObject().transform().SetParent(registry.knifeWoundContainer);
        retractor = engine::Templates::Instantiate("Tools/Retractor", world)->GetComponent<RetractorFunc>();
        Frames();
        playing().CanToolUsed = true;  // the finger is on the operating area
    }
    vec2 Screen(vec3 p) const { return vec2(camera->WorldToScreenPoint(p)); }
    void SeatByTouch() {
        world.input().FingerDown(0, Screen({0.05f, 0, 0}));
        Frames(4);
        world.input().FingerUp(0, Screen({0.05f, 0, 0}));
        Frames(2);
    }
    // Two fingers down at `a` and `b`, then the second one moved to `b2`.
    void Spread(vec2 a, vec2 b, vec2 b2) {
        world.input().FingerDown(0, a);
        world.input().FingerDown(1, b);
        Frames();
        world.input().FingerMove(1, b2);
        Frames();
        world.input().FingerUp(0, a);
        world.input().FingerUp(1, b2);
        Frames(2);
    }
    float LipA() const { return WoundWorld::LipA(*wound, 5); }

    OperationCamMov* cam = nullptr;
    KnifeWoundMgr* wound = nullptr;
    engine::Handle<RetractorFunc> retractor;
};

TEST(Retractor, ATouchAtTheIncisionsMiddleSeatsItForTenHealthAndFiveBleedingOnce) {
    RetractorWorld w;
    w.world.input().FingerDown(0, w.Screen({0.8f, 0, 0}));  // on the incision, but too far from its middle
    w.Frames(4);
    w.world.input().FingerUp(0, w.Screen({0.8f, 0, 0}));
    w.Frames(2);
    EXPECT_TRUE(w.retractor->canSearch);
    w.SeatByTouch();
    EXPECT_FALSE(w.retractor->canSearch);
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 4000 - 10);
    EXPECT_EQ(w.playing().LoseHealthVal(), 5);
    EXPECT_NEAR(w.retractor->transform().position().x, 0.05f, 0.06f);
    w.SeatByTouch();
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 4000 - 10);
}

// The reference gap is only the fingers' horizontal distance, so fingers one above the other count their height
// as spread at the first move; closing them never takes back what was opened.
TEST(Retractor, TwoFingersSpreadItOpenByTheirGrowingDistanceAndTheWoundIsRetractedAtTheEnd) {
    RetractorWorld w;
    w.SeatByTouch();
    float width = float(w.world.device().screenWidth);
    w.Spread({240, 300}, {240, 500}, {240, 501});
    EXPECT_NEAR(w.retractor->t, 201 / (2 * width), 1e-3f);
    float t = w.retractor->t;
    w.Spread({100, 400}, {300, 400}, {200, 400});
    EXPECT_FLOAT_EQ(w.retractor->t, t);
    EXPECT_GT(w.LipA(), 0.15f);
    EXPECT_FALSE(w.wound->isRetracted);
    for (int i = 0; i < 4; i++) w.Spread({40, 400}, {60, 400}, {460, 400});
    EXPECT_FALSE(w.retractor->canDrag);
    EXPECT_TRUE(w.wound->isRetracted);
    EXPECT_FLOAT_EQ(w.LipA(), 0.3f);
    EXPECT_TRUE(w.playing().OnMovInBtnClick.hasSubscribers());
    EXPECT_TRUE(w.playing().OnMovOutBtnClick.hasSubscribers());
}

TEST(Retractor, WithoutMultiTouchItOpensByItselfInTwoSeconds) {
    RetractorWorld w;
    w.host->Answer("IsMultiTouchAvailable", false);
    w.retractor->isMultiTouchSupported = false;
    w.SeatByTouch();
    w.Seconds(1);
    EXPECT_NEAR(w.retractor->t, 0.5f, 0.05f);
    EXPECT_FALSE(w.wound->isRetracted);
    w.Seconds(1.1f);
    EXPECT_TRUE(w.wound->isRetracted);
}

TEST(Retractor, TheExpertSeatsItWithoutTouchAndWithoutCost) {
    RetractorWorld w;
    w.retractor->curWound = w.wound->gameObject().handle();
    w.retractor->force = true;
    w.Frames(2);
    EXPECT_FALSE(w.retractor->canSearch);
    w.Seconds(2.2f);
    EXPECT_TRUE(w.wound->isRetracted);
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 4000);
    EXPECT_EQ(w.playing().LoseHealthVal(), 0);
}

// Put away before the dive, the lips close back to open and the button bindings wait for the camera's next move
// out, which the camera owns: the retractor is gone by then.
TEST(Retractor, TheBindingsOfTheSpreadOutliveItUntilTheCameraNextMovesOut) {
    RetractorWorld w;
    w.retractor->isMultiTouchSupported = false;
    w.SeatByTouch();
    w.Seconds(2.2f);
    ASSERT_TRUE(w.wound->isRetracted);
    w.world.Destroy(w.retractor->gameObject());
    w.Frames(2);
    EXPECT_FLOAT_EQ(w.LipA(), 0.15f);
    EXPECT_TRUE(w.wound->isRetracted);
    EXPECT_TRUE(w.playing().OnMovInBtnClick.hasSubscribers());
    w.cam->OnMovOutFinishListener.Raise();
    EXPECT_FALSE(w.playing().OnMovInBtnClick.hasSubscribers());
    EXPECT_FALSE(w.playing().OnMovOutBtnClick.hasSubscribers());
}

// Outside the patient's organ rectangle the camera dives to the reference body's twin of the nearest operate
// point, 14 above it.
TEST(Retractor, AWoundOutsideTheOrganRectangleSendsTheCameraToTheNearestOperatePointsTwin) {
    RetractorWorld w;
    SelectTool& registry = *SelectTool::Instance;
    registry.patientBody = w.world.CreateObject("Patient");
    registry.comPatientBody = w.world.CreateObject("Reference");
    registry.operatePosList = {{5, 0, 5}, {0.2f, 0, 0.1f}, {-3, 0, 0}};
    registry.comPatientPosList = {{-80, 7, 40}, {-85, 7, 45}, {-88, 7, 45}};
    registry.patientOrganRect = {vec3(0, 0, -4), vec3(0, 0, -3.9f), vec3(-1, 0, -4), vec3(1, 0, -4),
                                 vec3(0, 0, -3.95f)};
    w.Frames();
    w.retractor->patientBody = registry.patientBody;
    w.retractor->comPatientBody = registry.comPatientBody;
    w.retractor->isMultiTouchSupported = false;
    w.SeatByTouch();
    EXPECT_EQ(w.retractor->operatePosIndex, 1);
    w.Seconds(2.2f);
    EXPECT_EQ(w.playing().camTarPos, vec3(-85, 21, 45));
    EXPECT_EQ(w.playing().camMidPos, w.wound->transform().position());
}

}  // namespace
}  // namespace tests
