// The inside of the patient as the camera sees it from straight above: the diseased organ, its cut points, and
// the laser at work. The pictures land beside the test program (inside_*.png).
#include <filesystem>

#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "body/blood_particle_mgr.h"
#include "body/cut_point.h"
#include "body/heart.h"
#include "platform/animation/animation_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"
#include "tools/lazer_func.h"

namespace tests {
namespace {

using Case = DiseaseMgr::DiseaseType;

// Where each dive arrives, in the reference body's local (x, y); the camera looks down from y 21.3.
engine::vec3 Above(float x, float y) { return {-85 + x, 21.3f, 45.5f - y}; }

class InsideView : public ::testing::Test {
protected:
    void Open(Case disease, engine::vec3 camera) {
        engine::Log::ResetErrorCount();
        engine::GlContext::Offscreen(480, 800);
        glDisable(GL_SCISSOR_TEST);
        w.world.Provide(std::make_unique<engine::Physics>());
        w.world.Provide(std::make_unique<engine::AnimationSystem>());
        w.world.Provide(std::make_unique<engine::RenderService>());
        DiseaseMgr::Instance->curDiseaseType = disease;
        w.LoadOperation();
        // The camera is put inside by hand, where the dive would leave it, and kept still there.
        OperationCamMov& dive = *OperationCamMov::Instance;
        dive.isIn = true;
        dive.isStartAniFinish = false;
        auto rig = w.world.FindObject("Camera Rig");
        rig->transform().SetPosition(camera);
        rig->transform().SetEulerAngles({90, 180, 0});
        w.Frames(3);
        w.CloseCaseSheet();
    }
    engine::Picture Shot(const std::string& name) {
        engine::Picture p = engine::ReadScreen(0, 0, 480, 800);
        engine::SavePng(p, (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
        return p;
    }
    OperationWorld w{10, 1};
};

// Every cut point of the organs that can be cut in a case is in view and at least 40 pixels across.
TEST_F(InsideView, TheHeartsCutPointsAreInViewAndLargeEnoughToAimAt) {
    Open(Case::Heart_Change, Above(0, 73.8f));
    EXPECT_EQ(engine::Log::errorCount(), 0);
    engine::Camera& camera = *engine::Camera::main();
    auto points = w.world.FindObjectsOfType<CutPoint>();
    int seen = 0;
    for (auto& point : points) {
        if (point->organBaseScript.ifAlive() != w.world.FindObject("Heart")->GetComponent<Heart>().ifAlive()) continue;
        engine::vec3 centre = point->transform().position();
        engine::vec3 a = camera.WorldToScreenPoint(centre - engine::vec3(0.5f, 0, 0));
        engine::vec3 b = camera.WorldToScreenPoint(centre + engine::vec3(0.5f, 0, 0));
        EXPECT_GE(std::abs(b.x - a.x), 40) << point->gameObject().path();
        EXPECT_GT(a.x, 0);
        EXPECT_LT(b.x, 480);
        seen++;
    }
    EXPECT_EQ(seen, 2);
    // The diseased heart darkens as it pulses: 1.6 s on, its darkness is near the top of its sweep.
    w.world.FindObject("TutorialBone")->SetActive(false);
    engine::vec3 middle = camera.WorldToScreenPoint(w.world.FindObject("Heart")->transform().position());
    auto brightness = [&](const engine::Picture& p) {
        int sum = 0;
        for (int dx = -20; dx <= 20; dx += 4) {
            uint32_t c = p.At(int(middle.x) + dx, int(middle.y)) >> 8;
            sum += int(c >> 16 & 0xff) + int(c >> 8 & 0xff) + int(c & 0xff);
        }
        return sum;
    };
    w.Frames(1);
    int before = brightness(Shot("inside_chest.png"));
    w.Seconds(1.6f);
    EXPECT_LT(brightness(Shot("inside_chest_dark.png")), before * 0.85);
}

// From each case's dive, with the ribs gone, the cut points of the organ to take out are in view, at least 40
// pixels across, and the first thing that a ray through their middle meets.
struct Dive {
    const char* name;
    Case disease;
    float x, y;
    const char* organ;
};

class DiveView : public InsideView, public ::testing::WithParamInterface<Dive> {};

TEST_P(DiveView, TheCutPointsOfTheCaseAreInViewAndUncovered) {
    const Dive& d = GetParam();
    Open(d.disease, Above(d.x, d.y));
    w.world.FindObject("TutorialBone")->SetActive(false);
    w.Frames(1);
    Shot(std::string("inside_") + d.name + ".png");
    engine::Camera& camera = *engine::Camera::main();
    auto organ = w.world.FindObject(d.organ);
    ASSERT_TRUE(organ);
    int seen = 0;
    for (auto& point : w.world.FindObjectsOfType<CutPoint>()) {
        if (!point->transform().IsChildOf(*organ)) continue;
        engine::vec3 centre = point->transform().position();
        engine::vec3 a = camera.WorldToScreenPoint(centre - engine::vec3(0.5f, 0, 0));
        engine::vec3 b = camera.WorldToScreenPoint(centre + engine::vec3(0.5f, 0, 0));
        EXPECT_GE(std::abs(b.x - a.x), 40);
        EXPECT_TRUE(a.x > 0 && b.x < 480 && a.y > 0 && a.y < 800) << a.x << ", " << a.y;
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(camera.ScreenPointToRay(engine::vec2((a + b) / 2.0f)), hit));
        EXPECT_EQ(hit.object.ifAlive(), &point->gameObject()) << "covered by " << hit.object->path();
        seen++;
    }
    EXPECT_GE(seen, 1);
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiveView,
                         ::testing::Values(Dive{"kidney", Case::KidneyLeft_Excise, 1.7f, 64.2f, "KidneyLeft"},
                                           Dive{"kidney_right", Case::KidneyRight_Change, -1.7f, 64.2f, "KidneyRight"},
                                           Dive{"gallbladder", Case::GallBladder_Excise, 1.7f, 64.2f, "Gallbladder"},
                                           Dive{"appendix", Case::Appendix_Excise, 3.4f, 56.7f, "Appendix"},
                                           Dive{"stomach", Case::Stomach_Change, -0.9f, 65.1f, "Stomach"},
                                           Dive{"liver", Case::LiverLeft_Cut, 2.9f, 66.6f, "LiverLeft"},
                                           Dive{"lung", Case::LungRightMin_Cut, -4.3f, 71.4f, "LungRightMin"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The spleen lies loose in the throw container: with an instrument in hand the finger cannot move it; with the
// hand empty a drag flicks it away, which takes it out and completes its case, and the camera does not follow.
TEST_F(InsideView, AFingerFlicksTheSpleenOutOnlyWithTheHandEmpty) {
    Open(Case::Spleen_Excise, Above(-3.8f, 66));
    engine::Camera& camera = *engine::Camera::main();
    auto spleen = w.world.FindObject("ReferenceBody/Throw/pi");
    engine::vec3 start = spleen->transform().position();
    engine::vec2 at(camera.WorldToScreenPoint(start));
    auto drag = [&] {
        w.world.input().FingerDown(0, at);
        w.Frames(1);
        for (int i = 1; i <= 10; i++) {
            w.world.input().FingerMove(0, at + engine::vec2(0, -8.0f * float(i)));
            w.Frames(1);
        }
        w.world.input().FingerUp(0, at + engine::vec2(0, -80));
        w.Seconds(1);
    };
    SelectTool::Instance->SetToolIndex(0);
    drag();
    EXPECT_EQ(spleen->transform().position(), start);
    w.playing().OnToolCancelBtnClick();
    drag();
    EXPECT_GT(glm::distance(spleen->transform().position(), start), 3);
    EXPECT_TRUE(w.data().isKeyStepFinish());
    EXPECT_TRUE(OperationCamMov::Instance->camMoveClass->lockOneFingerMov);  // inside, the camera stays still
}

// In the liver change the finger flicks the whole liver out once the ribs are gone; its middle part pays for the
// drag and for coming off, and the new liver may come in.
TEST_F(InsideView, InTheLiverChangeTheFingerFlicksTheLiverOut) {
    Open(Case::Liver_Change, Above(1, 68.6f));
    w.world.FindObject("TutorialBone")->SetActive(false);
    w.playing().PauseTimer();
    engine::Camera& camera = *engine::Camera::main();
    auto liver = w.world.FindObject("ReferenceBody/Throw/Liver");
    ASSERT_TRUE(liver);
    engine::vec2 at(camera.WorldToScreenPoint(liver->transform().position()));
    w.world.input().FingerDown(0, at);
    w.Frames(1);
    for (int i = 1; i <= 10; i++) {
        w.world.input().FingerMove(0, at + engine::vec2(8.0f * float(i), 0));
        w.Frames(1);
    }
    w.world.input().FingerUp(0, at + engine::vec2(80, 0));
    w.Seconds(1);
    EXPECT_TRUE(w.data().canDropNewOrgan());
    EXPECT_EQ(UIPlaying::StartHealth - w.playing().CurHalth(), 2 * OrganBase::RemovalHealth);
}

// The whole heart change inside: the laser burns along a cut point until the old heart comes off, and the carrier
// drops the new heart, which snaps into the old one's place as the operation's key step.
TEST_F(InsideView, TheLaserTakesTheOldHeartOutAndTheNewOneSnapsIn) {
    std::filesystem::remove(w.folder / "templates/Tools/jiguang.yaml");
    Open(Case::Heart_Change, Above(0, 73.8f));
    w.world.FindObject("TutorialBone")->SetActive(false);  // the hammer has broken the ribs
    SelectTool& registry = *SelectTool::Instance;
    auto index = [&](const std::string& name) {
        for (size_t i = 0; i < registry.toolList.size(); i++)
            if (registry.toolList[i]->name().starts_with(name)) return int(i);
        return -1;
    };
    registry.SetToolIndex(index("jiguang"));
    w.Frames(2);
    engine::Camera& camera = *engine::Camera::main();
    Heart& heart = *w.world.FindObject("Heart")->GetComponent<Heart>();
    engine::vec3 point = camera.WorldToScreenPoint(heart.transform().Find("CutPoint")->transform().position());
    engine::vec2 finger(point.x + 50, point.y);  // the beam burns 50 pixels left of the finger
    w.playing().CanToolUsed = true;
    w.world.input().FingerDown(0, finger);
    w.Frames(2);
    for (int i = 0; i < 40; i++) {
        w.world.input().FingerMove(0, finger + engine::vec2(float(i % 20) - 10, 0));
        w.Frames(1);
    }
    Shot("inside_laser.png");
    w.Seconds(2.6f);
    EXPECT_TRUE(heart.isCutOff);
    auto& sources = BloodParticleMgr::Instance->organBloodList;  // the old heart's vessels pour
    EXPECT_TRUE(sources[0]->emission.enabled && sources[1]->emission.enabled);
    EXPECT_EQ(w.playing().LoseHealthVal(), LazerFunc::CostBleeding + Heart::CutOffBleeding);  // right touch, cut-off
    w.world.input().FingerUp(0, finger);
    w.Frames(2);
    w.playing().CanToolUsed = false;
    w.Seconds(1);
    Shot("inside_heart_out.png");

    // The organ is let go by dropping it, not put away: the cancel button leaves while it is carried.
    int carrier = index("Heart");
    engine::Object& cancelGroup = *w.playing().toolCancelBtn->transform().parent();
    cancelGroup.SetActive(true);
    registry.SetToolIndex(carrier);
    w.Frames(2);
    EXPECT_FALSE(cancelGroup.activeSelf());
    engine::vec3 place = camera.WorldToScreenPoint(registry.heartOriPos);
    w.playing().CanToolUsed = true;
    w.world.input().FingerDown(0, engine::vec2(place));
    w.Frames(3);
    w.playing().CanToolUsed = false;
    w.world.input().FingerUp(0, engine::vec2(place));
    w.Seconds(1);
    EXPECT_TRUE(w.data().isKeyStepFinish());
    auto replacement = w.world.FindObject("Heart");
    ASSERT_TRUE(replacement);
    EXPECT_LT(glm::distance(replacement->transform().position(), registry.heartOriPos), 0.01f);
    EXPECT_FALSE(registry.toolList[size_t(carrier)]->activeSelf());  // its cell leaves the bar
    EXPECT_FALSE(registry.curTool);
    Shot("inside_new_heart.png");
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace tests
