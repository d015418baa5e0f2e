// The timing gauge: the box by level, the charge's sweep, and the shock's effect on the operation screen.
#include <gtest/gtest.h>

#include "operation_world.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"

namespace tests {
namespace {

struct BoxCase {
    int level, height, half, amplitude, offset;
};

TEST(Gauge, TheBoxShrinksWithTheLevelAndSwingsSoItsRightEdgeReachesTheBarsReach) {
    for (auto c : {BoxCase{0, 220, 110, 22, 0}, BoxCase{1, 220, 110, 22, 0}, BoxCase{5, 181, 90, 42, 0},
                   BoxCase{9, 142, 71, 50, 11}, BoxCase{17, 64, 32, 50, 50}, BoxCase{40, 64, 32, 50, 50}}) {
        SCOPED_TRACE(c.level);
        gauge::Box box = gauge::MakeBox(gauge::BoxHeight(c.level));
        EXPECT_EQ(box.height, c.height);
        EXPECT_EQ(box.half, c.half);
        EXPECT_EQ(box.amplitude, c.amplitude);
        EXPECT_EQ(box.offset, c.offset);
        EXPECT_EQ(box.Rest() + float(box.half), float(gauge::BoxReach));
    }
    gauge::Box five = gauge::MakeBox(gauge::BoxHeight(5));
    EXPECT_FLOAT_EQ(five.SwayX(3.14159265 / 2), 42);
    EXPECT_FLOAT_EQ(five.SwayX(-3.14159265 / 2), -42);
    EXPECT_EQ(gauge::MakeBox(gauge::FirstChargeBox).Rest(), 82);
}

TEST(Gauge, TheChargeRisesAtHalfAUnitASecondFillsByItsCubeAndTurnsAtEitherEnd) {
    gauge::Charge charge;
    for (int i = 0; i < 60; i++) charge.Step(1 / 60.f);
    EXPECT_NEAR(charge.value, 0.5f, 1e-4f);
    EXPECT_NEAR(charge.Fill(), 0.125f, 1e-4f);
    for (int i = 0; i < 90; i++) charge.Step(1 / 60.f);
    EXPECT_FALSE(charge.rising);
    EXPECT_NEAR(charge.value, 0.75f, 0.01f);
    for (int i = 0; i < 120; i++) charge.Step(1 / 60.f);
    EXPECT_TRUE(charge.rising);
    EXPECT_GE(charge.value, 0);
}

TEST(Gauge, AShockHitsOnlyWithinTheBoxsHalfOfItsCentre) {
    // A box at 82 with half 50 on a 256 bar takes fills from 160 / 256 to 260 / 256, both ends open.
    EXPECT_FALSE(gauge::ShockHits(160 / 256.f, 256, 82, 50));
    EXPECT_TRUE(gauge::ShockHits(161 / 256.f, 256, 82, 50));
    EXPECT_TRUE(gauge::ShockHits(1, 256, 82, 50));
    EXPECT_FALSE(gauge::ShockHits(0.3f, 256, 82, 50));
}

// Pixels from the bottom left of a 480 x 800 screen, for virtual units from its centre.
engine::vec2 Px(float x, float y) { return {240 + x, 400 + y}; }

struct Shock {
    int level;
    float charge, health;
};

// The charge game on an open operating room: the charge is put where the case needs it, then one tap on the
// operating area shocks.
TEST(Gauge, AShockOnTheBoxHealsAndAMissHurtsSoftenedOnTheFirstLevels) {
    for (auto c : {Shock{0, 0.95f, 1500}, Shock{0, 0.2f, 970}, Shock{6, 0.2f, 700}}) {
        SCOPED_TRACE(c.level);
        OperationWorld w(c.level);
        w.LoadOperation();
        w.SeenAidTutorials();
        w.CloseCaseSheet();
        w.DropAdvice();
        UIPlaying& p = w.playing();
        EXPECT_FALSE(p.bedSpeedSlider->transform().parent()->activeSelf());
        w.data().curLevelIndex = 10;  // unsoftened, to start from 1000
        p.SetCurHalth(1000);
        w.data().curLevelIndex = c.level;
        p.StartChuChanGame();
        EXPECT_TRUE(p.bedSpeedSlider->transform().parent()->activeSelf());
        EXPECT_EQ(p.bedSpeedSprite->spriteName(), "xuetiao");
        w.Seconds(0.5f);
        EXPECT_NEAR(p.GaugeFill(), 0.25f * 0.25f * 0.25f, 0.01f);
        p.f_ChuChanGameCeof = c.charge;
        p.b_ChuChanGameDir = false;
        // The view that the defibrillator took, as it would have saved it.
        p.oriCamPos = {-11, 18, 3};
        p.oriCamEuler = {60, 180, 0};
        p.SinglePauseBleeding();
        w.world.input().FingerDown(0, Px(0, 60));
        w.Frames(1);
        EXPECT_NEAR(p.CurHalth(), c.health, 1);
        EXPECT_EQ(w.data().TodayChuChanNum(), c.health > 1000 ? 1 : 0);
        EXPECT_TRUE(engine::Camera::main()->gameObject().GetComponent<engine::Animation>()->IsPlaying("ChuChanShake"));
        // A second tap within the pause after a shock does nothing.
        w.world.input().FingerUp(0, Px(0, 60));
        w.Frames(2);
        w.world.input().FingerDown(0, Px(0, 60));
        w.Frames(2);
        EXPECT_NEAR(p.CurHalth(), c.health, 1);
        w.world.input().FingerUp(0, Px(0, 60));
        // A second after the shock the camera is back and the drain runs again; on the first levels the camera
        // then glides on over the case's line.
        w.Seconds(1);
        if (c.level > 2) {
            EXPECT_LT(glm::distance(OperationCamMov::Instance->transform().position(), p.oriCamPos), 1e-3f);
        }
        EXPECT_TRUE(p.b_SingleBleeding);
        p.StopChuChanGame();
        EXPECT_FALSE(p.bedSpeedSlider->transform().parent()->activeSelf());
    }
}

}  // namespace
}  // namespace tests
