// The needle's stitches between target areas, and the gauze's dressings over healed wounds.
#include <gtest/gtest.h>

#include "../body/wound_world.h"
#include "platform/render/line_renderer.h"
#include "tools/bandage_func.h"
#include "tools/needle_func.h"
#include "tools/tool_fun_mgr.h"

namespace tests {
namespace {

using engine::vec2;
using engine::vec3;

template <class Tool>
engine::Handle<Tool> TakeUp(WoundWorld& w, ToolType type) {
    auto object = w.world.CreateObject("Instrument");
    auto tool = object->AddComponent<Tool>();
    object->AddComponent<ToolFunMgr>()->curType = type;
    w.Frames();
    return tool;
}

void Swipe(WoundWorld& w, vec3 from, vec3 to, int steps = 8) {
    auto screen = [&](vec3 p) { return vec2(w.camera->WorldToScreenPoint(p)); };
    w.playing().CanToolUsed = true;  // the finger is on the operating area
    w.world.input().FingerDown(0, screen(from));
    w.Frames();
    for (int i = 1; i <= steps; i++) {
        w.world.input().FingerMove(0, screen(engine::Lerp(from, to, float(i) / float(steps))));
        w.Frames();
    }
    w.world.input().FingerUp(0, screen(to));
    w.Frames();
    w.playing().CanToolUsed = false;
    w.Frames();
}

vec3 AreaAt(KnifeWoundMgr& wound, int i) { return wound.hitAreaList[size_t(i)]->transform().position(); }

// A swipe stitches only between one lip and the other of a single wound.
TEST(Needle, ASwipeStitchesBetweenTheTwoLipsOfOneWoundOnly) {
    WoundWorld w;
    w.Registry();
    KnifeWoundMgr& left = w.Wound(40, 0.4f, {-3, 0, 0});
    KnifeWoundMgr& right = w.Wound(40, 0.4f, {2, 0, 0});
    left.GenerateTargetArea();
    right.GenerateTargetArea();
    auto needle = TakeUp<NeedleFunc>(w, ToolType::Needle);
    vec3 a0 = AreaAt(left, 0), a1 = AreaAt(left, 1);
    Swipe(w, a0, a0 + vec3(0, 0, -0.5f));  // within one area
    Swipe(w, a0, AreaAt(right, 1));        // across two wounds
    EXPECT_FALSE(left.isSutured);
    EXPECT_FALSE(right.isSutured);
    EXPECT_TRUE(left.surtureLineList.empty());
    // While the finger moves the preview lies on the body; the lift stitches and clears it.
    auto screen = [&](vec3 p) { return vec2(w.camera->WorldToScreenPoint(p)); };
    w.world.input().FingerDown(0, screen(a0));
    w.Frames();
    w.world.input().FingerMove(0, screen(a1));
    w.Frames();
    EXPECT_NEAR(glm::distance(needle->lineRenderer->positions[1], vec3(a1.x, 0, a1.z)), 0, 0.05f);
    w.world.input().FingerUp(0, screen(a1));
    w.Frames(2);
    EXPECT_TRUE(left.isSutured);
    EXPECT_EQ(left.surtureLineList.size(), 1u);
    EXPECT_EQ(needle->lineRenderer->positions[1], vec3(0));
}

struct DressingCase {
    int loseVal;
    bool shop;
    int taken;
};

class Dressing : public ::testing::TestWithParam<DressingCase> {};

// One lift removes the healed wound under the dressing and lowers the bleeding once, by the gauze's share.
TEST_P(Dressing, OneLiftRemovesTheHealedWoundAndLowersTheBleedingOnce) {
    const DressingCase& c = GetParam();
    WoundWorld w;
    if (c.shop) w.data().SetToolEquipped(DataManager::ShopToolType::Bandage);
    w.Registry();
    KnifeWoundMgr& wound = w.Wound(140, 2, {-1, 0, 0});
    wound.OnWoundIsSurtured();
    wound.loseVal = c.loseVal;
    w.playing().SetLoseHealthVal(40);
    auto healed = wound.gameObject().handle();
    TakeUp<BandageFunc>(w, ToolType::Bandage);
    Swipe(w, {-1.3f, 0, 0}, {1.3f, 0, 0}, 12);
    EXPECT_FALSE(healed);
    EXPECT_EQ(w.playing().LoseHealthVal(), 40 - c.taken);
    EXPECT_EQ(SelectTool::Instance->bandageContainer->transform().childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, Dressing,
                         ::testing::Values(DressingCase{15, true, 3}, DressingCase{15, false, 3},
                                           DressingCase{20, true, 5}, DressingCase{20, false, 4},
                                           DressingCase{25, true, 6}, DressingCase{25, false, 5},
                                           DressingCase{2, true, 0}));

// Against the wound's direction it covers all the same; beside the wound, or as a dab, it covers nothing.
TEST(Gauze, OnlyADressingAcrossTheWoundsCentreLineCoversIt) {
    for (auto [from, to, removes] : {std::tuple{vec3(1.3f, 0, 0), vec3(-1.3f, 0, 0), true},
                                     {vec3(-1.3f, 0, 0.7f), vec3(1.3f, 0, 0.7f), false},
                                     {vec3(0, 0, 0), vec3(0.01f, 0, 0), false}}) {
        WoundWorld w;
        w.Registry();
        KnifeWoundMgr& wound = w.Wound(140, 2, {-1, 0, 0});
        wound.OnWoundIsSurtured();
        auto healed = wound.gameObject().handle();
        TakeUp<BandageFunc>(w, ToolType::Bandage);
        Swipe(w, from, to, 12);
        EXPECT_EQ(!healed, removes) << from.x << " " << from.z;
        int dressings = SelectTool::Instance->bandageContainer->transform().childCount();
        EXPECT_EQ(dressings, removes || to.x < 0.1f ? 0 : 1) << from.x;  // a dab is thrown away at the lift
    }
}

// With little memory a dressing is one wide line from its first to its last point on the skin, and it still covers.
TEST(Gauze, OnALowMemoryDeviceADressingIsOneWideLine) {
    WoundWorld w;
    w.world.device().systemMemoryMB = 300;
    w.Registry();
    KnifeWoundMgr& wound = w.Wound(140, 2, {-1, 0, 0});
    wound.OnWoundIsSurtured();
    auto healed = wound.gameObject().handle();
    auto gauze = TakeUp<BandageFunc>(w, ToolType::Bandage);
    auto screen = [&](vec3 p) { return vec2(w.camera->WorldToScreenPoint(p)); };
    w.playing().CanToolUsed = true;
    w.world.input().FingerDown(0, screen({-1.3f, 0, 0}));
    w.Frames();
    w.world.input().FingerMove(0, screen({1.3f, 0, 0}));
    w.Frames();
    auto& line = *gauze->bandageLineRenderer;
    EXPECT_FLOAT_EQ(line.startWidth, 0.6f);
    EXPECT_NEAR(line.positions[0].x, -1.3f, 0.1f);
    EXPECT_NEAR(line.positions[1].x, 1.3f, 0.2f);  // the last sample short of the finger
    EXPECT_FALSE(line.gameObject().GetComponent<engine::MeshRenderer>()->enabled());
    w.world.input().FingerUp(0, screen({1.3f, 0, 0}));
    w.Frames(2);
    EXPECT_FALSE(healed);
}

}  // namespace
}  // namespace tests
