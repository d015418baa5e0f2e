// The laser and the organ carrier over a small body: two organs on layer 21 under a camera that looks straight
// down, the first with two cut points and the second with one.
#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "body/cut_point.h"
#include "body/lung.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "tools/heart_tool.h"
#include "tools/lazer_func.h"
#include "tools/mark_merger.h"
#include "tools/tool_fun_mgr.h"

namespace tests {
namespace {

class OverTheBody : public ::testing::Test {
public:
    void SetUp() override {
        w.world.Provide(std::make_unique<engine::Physics>());
        w.StartScreenOnly();
        w.playing().PauseTimer();
        DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::Heart_Change;
        auto eye = w.world.CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 20, 0});
        eye->transform().SetEulerAngles({90, 180, 0});
        camera = eye->AddComponent<engine::Camera>();
        left = &Organ("Left", {-2, 5, 0}, {{-3, 6, 0}, {-1, 6, 0}});
        right = &Organ("Right", {3, 5, 0}, {{3, 6, 0}});
        w.Frames(2);
    }
    Lung& Organ(const char* name, engine::vec3 at, std::vector<engine::vec3> points) {
        auto organ = w.world.CreateObject(name);
        organ->SetLayer(21);
        organ->transform().SetPosition(at);
        organ->AddComponent<engine::BoxCollider>()->SetSize({3, 1, 3});
        auto lung = organ->AddComponent<Lung>();
        for (engine::vec3 p : points) {
            auto point = w.world.CreateObject("CutPoint", organ);
            point->SetLayer(22);
            point->transform().SetPosition(p);
            point->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
            point->AddComponent<CutPoint>();
        }
        return *lung;
    }
    template <class T>
    T& Take(ToolType kind) {
        auto tool = w.world.CreateObject("Tool");
        auto component = tool->AddComponent<T>();
        if constexpr (std::is_same_v<T, LazerFunc>) {
            component->blackLineMat = engine::Material::Load("materials/LazerBlack");  // as its template gives it
        }
        tool->AddComponent<ToolFunMgr>()->curType = kind;
        w.Frames(1);
        return *component;
    }
    // The operation camera, inside the patient or not; it moves only its own object.
    engine::Handle<OperationCamMov> Dive(bool inside) {
        auto dive = w.world.CreateObject("Dive")->AddComponent<OperationCamMov>();
        w.Frames(1);
        dive->isIn = inside;
        return dive;
    }
    engine::vec2 ScreenOf(engine::vec3 world) const { return engine::vec2(camera->WorldToScreenPoint(world)); }
    // The finger rests 50 pixels right of the point that the beam should burn.
    void Hold(engine::vec3 target, float seconds, bool first = false) {
        engine::vec2 finger = ScreenOf(target) + engine::vec2(50, 0);
        first ? w.world.input().FingerDown(0, finger) : w.world.input().FingerMove(0, finger);
        w.Seconds(seconds);
    }
    float Lost() { return UIPlaying::StartHealth - w.playing().CurHalth(); }

    OperationWorld w{10};
    engine::Handle<engine::Camera> camera;
    Lung *left = nullptr, *right = nullptr;
};

TEST_F(OverTheBody, TheBeamCutsTheOrganUnderItAndStartsAfreshOnAnother) {
    Take<LazerFunc>(ToolType::Lazer);
    w.playing().CanToolUsed = true;
    Hold({-3, 6, 0}, 0.5f, true);
    Hold({-1, 6, 0}, 0.5f);  // the same organ's other cut point goes on with its time
    EXPECT_NEAR(left->CutTime(), 1, 0.05f);
    Hold({3, 6, 0}, 0.5f);
    EXPECT_EQ(left->CutTime(), 0);
    EXPECT_NEAR(right->CutTime(), 0.5f, 0.05f);
    engine::Handle<Lung> alive = right->gameObject().GetComponent<Lung>();
    Hold({3, 6, 0}, 2.7f);
    EXPECT_FALSE(alive);  // off, thrown out and, with nothing to draw, removed
}

// From level 3 on: the touch-down on an organ (200) and each change of organ under the beam (200 more).
TEST_F(OverTheBody, TheLaserCostsFromLevelThreeOn) {
    for (int level : {2, 10}) {  // level 3 costs too, softened like every loss of the first five levels
        w.data().curLevelIndex = level;
        w.playing().SetCurHalth(UIPlaying::StartHealth);
        auto& laser = Take<LazerFunc>(ToolType::Lazer);
        auto dive = Dive(true);
        w.playing().CanToolUsed = true;
        Hold({-2, 5.6f, 1}, 0.1f, true);
        Hold({3, 5.6f, 1}, 0.1f);
        w.world.input().FingerUp(0, ScreenOf({3, 5.6f, 1}));
        w.Frames(2);
        EXPECT_EQ(Lost(), level < LazerFunc::FreeLevels ? 0 : 2 * LazerFunc::Cost) << "level " << level;
        w.world.Destroy(laser.gameObject());
        w.world.Destroy(dive->gameObject());
        w.Frames(1);
    }
}

// The first burn always leaves a mark; after it, a new one needs the burn point to move 0.05.
TEST_F(OverTheBody, BurnMarksFollowTheBeamAtASpacing) {
    Take<LazerFunc>(ToolType::Lazer);
    auto container = MarkMerger::Container(w.world);
    w.playing().CanToolUsed = true;
    Hold({-2, 5.6f, 1}, 0.2f, true);
    EXPECT_EQ(container->transform().childCount(), 1);
    Hold({-2.03f, 5.6f, 1}, 0.2f);
    EXPECT_EQ(container->transform().childCount(), 1);
    Hold({-2.5f, 5.6f, 1}, 0.2f);
    EXPECT_EQ(container->transform().childCount(), 2);
}

// A weak device draws the beam as a plain line; the cut works the same.
TEST_F(OverTheBody, AWeakDeviceDrawsAPlainBeamThatCutsAllTheSame) {
    w.world.device().systemMemoryMB = 300;
    auto& laser = Take<LazerFunc>(ToolType::Lazer);
    w.playing().CanToolUsed = true;
    Hold({3, 6, 0}, 0.5f, true);
    ASSERT_TRUE(laser.lowEffectLineRenderer);
    EXPECT_EQ(laser.lowEffectLineRenderer->positions.back(), laser.endPos);
    EXPECT_NEAR(right->CutTime(), 0.5f, 0.05f);
}

// The carrier drops the organ only when the finger lifts from the operating area, 4 in front of the camera from
// outside and 10 from inside.
TEST_F(OverTheBody, TheCarrierDropsItsOrganWhereTheFingerLifts) {
    auto& carrier = Take<HeartTool>(ToolType::Heart);
    auto organ = w.world.CreateObject("Organ", carrier.gameObject().handle());
    auto body = organ->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    carrier.heartGO = organ;
    engine::vec2 finger(240, 400);
    engine::vec3 eye = camera->transform().position();
    // A tap that was never held on the operating area drops nothing.
    w.world.input().FingerDown(0, finger);
    w.Frames(1);
    w.world.input().FingerUp(0, finger);
    w.Frames(2);
    EXPECT_EQ(organ->transform().position(), HeartTool::ParkedPos);
    auto dropAt = [&](bool inside) {
        auto dive = Dive(inside);
        w.playing().CanToolUsed = true;
        w.world.input().FingerDown(0, finger);
        w.Frames(2);
        EXPECT_EQ(organ->transform().position(), HeartTool::ParkedPos);  // out of sight while the finger is down
        w.playing().CanToolUsed = false;
        w.world.input().FingerUp(0, finger);
        w.Frames(1);
        float distance = glm::distance(organ->transform().position(), eye);
        w.world.Destroy(dive->gameObject());
        return distance;
    };
    float near = camera->nearClipPlane;  // the finger's ray starts on the near plane
    EXPECT_NEAR(dropAt(false), near + HeartTool::DropOutside, 0.01f);
    EXPECT_TRUE(body->useGravity);
    EXPECT_NEAR(dropAt(true), near + HeartTool::DropInside, 0.01f);
}

}  // namespace
}  // namespace tests
