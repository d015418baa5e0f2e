// A heart case in the operating room, played with the real scalpel, needle and gauze by touch (the tool bar's tap
// and the held operating area are set as the bar would set them): the pictures of each step are saved beside the
// test program, and the skin under the cut is read back to see the wound open, close and go under its dressing.
#include <filesystem>

#include <gtest/gtest.h>

#include "../body/wound_world.h"
#include "operation/patient_rect.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"
#include "tools/knife_func.h"

namespace tests {
namespace {

using engine::vec2;
using engine::vec3;

// The organ rectangle of patient 1, as the patient's placement gives it (its own work comes with the patient).
class ChestRect : public engine::Component, public PatientRect {
public:
    std::vector<vec3> OrganRect() const override { return rect; }
    std::vector<vec3> rect{{0, 4.2f, 1}, {0, -1.6f, 1}, {1.7f, 1.7f, 1}, {-1.7f, 1.7f, 1}, {0, 1.7f, 1}};
};

class HeartCase {
public:
    HeartCase() : w(10, 1) {
        for (auto tool : {"Knife", "Needle", "Bandage"})
            std::filesystem::remove(w.folder / ("templates/Tools/" + std::string(tool) + ".yaml"));
        engine::GlContext::Offscreen(480, 800);
        glDisable(GL_SCISSOR_TEST);
        w.world.Provide(std::make_unique<engine::Physics>());
        w.world.Provide(std::make_unique<engine::RenderService>());
        w.LoadOperation();
        w.Frames(3);
        registry().patientBody->AddComponent<ChestRect>();
        registry().GetOrganRect();
        w.playing().SinglePauseBleeding();
        w.CloseCaseSheet();
    }
    SelectTool& registry() { return *SelectTool::Instance; }
    engine::Camera& eye() { return *registry().mainCamera; }
    vec2 Screen(vec3 p) { return vec2(eye().WorldToScreenPoint(p)); }
    void Take(const std::string& name) {
        for (size_t i = 0; i < registry().toolList.size(); i++) {
            if (registry().toolList[i]->name() == name) registry().SetToolIndex(int(i));
        }
        w.Frames(2);
    }
    void Down(vec3 p) {
        w.playing().CanToolUsed = true;
        w.world.input().FingerDown(0, Screen(p));
        w.Frames();
    }
    void Drag(vec3 from, vec3 to, int steps) {
        for (int i = 1; i <= steps; i++) {
            w.world.input().FingerMove(0, Screen(engine::Lerp(from, to, float(i) / float(steps))));
            w.Frames();
        }
    }
    void Up(vec3 p) {
        w.world.input().FingerUp(0, Screen(p));
        w.Frames();
        w.playing().CanToolUsed = false;
        w.Frames();
    }
    engine::Picture Shot(const std::string& name) {
        w.world.Redraw();
        engine::Picture p = engine::ReadScreen(0, 0, 480, 800);
        engine::SavePng(p, (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
        return p;
    }
    static uint32_t Rgb(const engine::Picture& p, vec2 at) { return p.At(int(at.x), int(at.y)) >> 8; }
    static int Red(uint32_t rgb) { return int(rgb >> 16 & 0xff); }
    static int Blue(uint32_t rgb) { return int(rgb & 0xff); }

    OperationWorld w;
};

TEST(HeartCaseLook, TheCutOpensAlongTheTargetLineIsStitchedShutAndDressed) {
    engine::Log::ResetErrorCount();
    HeartCase h;
    vec3 start, end;
    h.registry().GetTarAreaStartEndPos(start, end);
    h.Take("Knife");
    auto target = KnifeFunc::tarArea;
    ASSERT_TRUE(target);
    vec3 mid = (start + end) / 2.0f;
    vec2 middle = h.Screen(mid);
    uint32_t skin = HeartCase::Rgb(h.Shot("heart_target.png"), middle + vec2(60, 0));
    // The cut, from a little before the line's start to a little past its end.
    vec3 from = start + (start - end) * 0.1f, to = end + (end - start) * 0.1f;
    h.Down(from);
    h.Drag(from, mid, 10);
    h.Shot("heart_cutting.png");
    h.Drag(mid, to, 10);
    h.Up(to);
    h.w.Seconds(0.5f);
    engine::Picture open = h.Shot("heart_wound_open.png");
    uint32_t wound = HeartCase::Rgb(open, middle);
    EXPECT_GT(HeartCase::Red(wound), 2 * HeartCase::Blue(wound));  // the inside of the cut, deep red
    EXPECT_NE(wound, skin);
    EXPECT_FLOAT_EQ(h.w.playing().CurHalth(), 3800);
    EXPECT_EQ(h.w.playing().LoseHealthVal(), 20);

    // Stitches: each pair of target areas joined by a swipe across the cut.
    auto woundObject = h.registry().knifeWoundContainer->transform().GetChild(0);
    KnifeWoundMgr& mgr = *woundObject->GetComponent<KnifeWoundMgr>();
    h.Take("Needle");
    h.Shot("heart_prompts.png");
    for (size_t pair = 0; pair + 1 < mgr.hitAreaList.size() && !mgr.isSutured; pair += 2) {
        vec3 a = mgr.hitAreaList[pair]->transform().position(), b = mgr.hitAreaList[pair + 1]->transform().position();
        vec3 across = engine::Normalized(b - a) * 0.35f, centre = (a + b) / 2.0f;
        h.Down(centre - across);
        h.Drag(centre - across, centre + across, 6);
        h.Up(centre + across);
        if (pair == 2) h.Shot("heart_stitching.png");
    }
    EXPECT_TRUE(mgr.isSutured);
    engine::Picture shut = h.Shot("heart_stitched.png");
    EXPECT_LT(HeartCase::Red(HeartCase::Rgb(shut, middle)) - HeartCase::Blue(HeartCase::Rgb(shut, middle)),
              HeartCase::Red(wound) - HeartCase::Blue(wound));
    EXPECT_FLOAT_EQ(h.w.playing().CurHalth(), 3750);
    EXPECT_EQ(h.w.playing().LoseHealthVal(), 0);

    // The dressing along the closed cut takes the wound away.
    h.w.playing().SetLoseHealthVal(30);
    h.Take("Bandage");
    h.Down(from);
    h.Drag(from, to, 12);
    h.Shot("heart_dressing.png");
    h.Up(to);
    EXPECT_FALSE(woundObject);
    EXPECT_EQ(h.w.playing().LoseHealthVal(), 30 - 20 / 5);
    h.Shot("heart_dressed.png");
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

// The scene may end in mid-cut: the scalpel, its wound and its strip go with it, and the next scene's scalpel makes
// its target strip anew.
TEST(HeartCaseLook, ASceneThatEndsInMidCutTakesTheCutAlongAndTheNextScalpelStartsAfresh) {
    engine::Log::ResetErrorCount();
    HeartCase h;
    h.Take("Knife");
    auto oldTarget = KnifeFunc::tarArea;
    vec3 start, end;
    h.registry().GetTarAreaStartEndPos(start, end);
    h.Down(start);
    h.Drag(start, end, 6);
    h.w.world.LoadScene("OperationScence");
    h.w.Frames(2);
    h.Up(end);
    h.w.Frames(3);
    EXPECT_FALSE(oldTarget);
    EXPECT_EQ(h.registry().knifeWoundContainer->transform().childCount(), 0);
    h.registry().patientBody->AddComponent<ChestRect>();
    h.registry().GetOrganRect();
    h.Take("Knife");
    EXPECT_TRUE(KnifeFunc::tarArea);
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace tests
