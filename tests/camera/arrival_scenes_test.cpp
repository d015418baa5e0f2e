// The ambulance, the elevator and the battlefield as their scenes are laid out: each intro ends with the camera
// live at its working pose, the weak form skips the set pieces, and the scenes' lives (the elevator's doors, the
// battlefield's ambience) keep their timing.
#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "camera/ambulance_scene.h"
#include "camera/battlefield_scene.h"
#include "camera/elevator_scene.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"

namespace tests {
namespace {

using engine::vec3;

struct Arrival : OperationWorld {
    Arrival(const char* scene, bool weak) : OperationWorld(10) {
        world.Provide(std::make_unique<engine::AnimationSystem>());  // the intros are clips
        if (weak) world.device().systemMemoryMB = 300;
        LoadOperation(scene);
    }
    OperationCamMov& cam() { return *OperationCamMov::Instance; }
    engine::Transform& rig() { return cam().transform(); }
    engine::Camera& eye() { return *engine::Camera::main(); }
    bool Exists(const char* name) { return bool(world.FindObject(name)); }
    void ExpectLiveAt(vec3 position, vec3 euler) {
        EXPECT_TRUE(cam().enabled() && cam().isStartAniFinish);
        EXPECT_NEAR(glm::distance(rig().position(), position), 0, 1e-2f);
        EXPECT_NEAR(glm::distance(rig().eulerAngles(), euler), 0, 0.1f);
    }
};

constexpr vec3 kRoomPose{-11, 19.3f, 2}, kRoomEuler{70, 180, 0};

TEST(ArrivalScenes, TheAmbulanceArrivesHidingThePatientAndEndsInsideTheCarWithTheStreetGone) {
    for (bool weak : {false, true}) {
        Arrival w("Ambulance", weak);
        EXPECT_FALSE(w.cam().isStartAniFinish);
        EXPECT_FALSE(w.eye().Sees(12) || w.eye().Sees(29));
        EXPECT_EQ(bool(CarAniEvent::building), !weak);
        EXPECT_EQ(w.Exists("AmbulanceOtherThing(Clone)"), !weak);
        w.Seconds(9);
        w.ExpectLiveAt(kRoomPose, kRoomEuler);
        for (int layer : {12, 29, 20, 30}) EXPECT_TRUE(w.eye().Sees(layer)) << layer;
        EXPECT_FALSE(w.eye().Sees(OperationCamMov::OutsideOnlyLayer));
        EXPECT_FALSE(w.Exists("AmbulanceBuilding(Clone)"));
        EXPECT_TRUE(weak || w.world.FindObject("AmbulanceOtherThing(Clone)")->activeSelf());

        // Back out of the patient, the car's outside stays away, or it would cover the stretcher.
        w.Dive();
        w.Seconds(1);  // the first bump of the ride, which holds the camera button while it plays
        w.playing().OnCamMovBtnClick();
        w.Seconds(1.5f);
        EXPECT_FALSE(w.cam().isIn);
        EXPECT_FALSE(w.eye().Sees(OperationCamMov::OutsideOnlyLayer));
    }
}

// The swaying props turn their pivot to the car's motion and swing; the sliding ones are pushed the other way.
TEST(ArrivalScenes, TheAmbulancePropsFollowTheCarsMotions) {
    Arrival w("Ambulance", false);
    w.Seconds(9);
    auto bag = w.world.FindObject("AmbulanceOtherThing(Clone)/IvBagPivot/IvBag");
    auto box = w.world.FindObject("AmbulanceOtherThing(Clone)/MedicalCase");
    ASSERT_TRUE(bag && box);
    vec3 boxAt = box->transform().position();
    vec3 bagChildAt = bag->transform().GetChild(0)->transform().position();
    CamAniCtl::Instance->TurnRight();
    w.Frames();
    EXPECT_NEAR(bag->transform().parent()->transform().eulerAngles().y, 180, 1e-3f);
    EXPECT_NEAR(glm::distance(bag->transform().GetChild(0)->transform().position(), bagChildAt), 0, 1e-3f);
    EXPECT_TRUE(bag->GetComponent<engine::Animation>()->IsPlaying("TurnLeft"));
    w.Seconds(1);
    EXPECT_GT(box->transform().position().x, boxAt.x + 0.1f);
}

TEST(ArrivalScenes, TheElevatorComesInThroughTheDoorsThatThenKeepTryingToClose) {
    for (bool weak : {false, true}) {
        Arrival w("ElevatorScence", weak);
        EXPECT_FALSE(w.cam().enabled());
        EXPECT_EQ(w.Exists("ElevatorScence(Clone)"), !weak);
        w.Seconds(5);
        w.ExpectLiveAt(kRoomPose, kRoomEuler);
        if (weak) continue;
        auto door = w.world.FindObject("Doors/DoorLeft");
        auto doorX = [&] { return door->transform().localPosition().x; };
        w.Seconds(4.5f);
        EXPECT_FLOAT_EQ(doorX(), 8.1f);  // still for ten seconds after the start
        float least = doorX();
        bool reopened = false;
        for (int i = 0; i < 30 * 60 && !reopened; i++) {
            w.Frames();
            least = std::min(least, doorX());
            reopened = doorX() > least + 2;
        }
        EXPECT_LT(least, 1.5f);
        EXPECT_GT(least, 0.0f);  // the sensor opens them before they meet
        EXPECT_TRUE(reopened);
    }
}

TEST(ArrivalScenes, TheBattlefieldIntroShowsTheBlastThenGoesLiveAndTheWeakFormIsLiveAtOnce) {
    for (bool weak : {false, true}) {
        Arrival w("BattleFieldHospital", weak);
        w.Frames(2);
        EXPECT_EQ(w.Exists("Bomb(Clone)"), !weak);
        auto aids = [&] { return w.playing().bloodBagBtnSprite->gameObject().activeInHierarchy(); };
        if (weak) {
            w.ExpectLiveAt({-6.6f, 16.4f, 9}, {85, 180, 0});
            EXPECT_TRUE(aids());
            EXPECT_FALSE(w.world.FindObjectOfType<GodRayCtl>(true)->enabled());
            continue;
        }
        EXPECT_FALSE(w.cam().enabled());
        EXPECT_FALSE(aids());
        EXPECT_EQ(w.eye().cullingMask, (1 << 12) | (1 << 27) | (1 << 29));
        w.Seconds(5.6f);
        w.ExpectLiveAt({-6.6f, 16.4f, 9}, {85, 180, 0});
        EXPECT_TRUE(aids());
        EXPECT_EQ(w.eye().cullingMask, -33);
        EXPECT_FALSE(w.world.FindObjectOfType<BombCtl>(true));
        EXPECT_TRUE(w.Exists("DestroyIfIn(Clone)"));
        w.Seconds(5.2f);
        EXPECT_FALSE(w.Exists("DestroyIfIn(Clone)"));
    }
}

// The first effect comes 15 to 19 s after the start: a ray or a fall of sand, each with a shake.
TEST(ArrivalScenes, TheBattlefieldAmbienceBeginsAfterFifteenToNineteenSeconds) {
    Arrival w("BattleFieldHospital", false);
    auto* rays = w.world.FindObjectOfType<GodRayCtl>().ifAlive();
    auto* sand = w.world.FindObjectOfType<SandCtl>().ifAlive();
    auto shake = w.eye().gameObject().GetComponent<engine::Animation>();
    ASSERT_TRUE(rays && sand && shake);
    auto happened = [&] { return rays->canStart || sand->flow != true || shake->isPlaying(); };
    w.Seconds(14.9f);
    EXPECT_FALSE(happened());
    for (int i = 0; i < 4.2f * 60 && !happened(); i++) w.Frames();
    EXPECT_TRUE(happened());
    rays->GodRayStop();
    w.Seconds(10);
    EXPECT_FALSE(rays->canStartEffect);
}

}  // namespace
}  // namespace tests
