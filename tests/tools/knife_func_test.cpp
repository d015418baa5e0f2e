// The scalpel: the incision strip it lays on the skin under a drag, and what a finished cut costs.
#include "tools/knife_func.h"

#include <gtest/gtest.h>

#include "../body/wound_world.h"
#include "body/wound_marks.h"
#include "body/wrong_blood_mgr.h"
#include "tools/tool_fun_mgr.h"

namespace tests {
namespace {

using engine::vec2;
using engine::vec3;

class Scalpel {
public:
    explicit Scalpel(WoundWorld& w) : w_(w) {
        auto object = w.world.CreateObject("Knife");
        knife = object->AddComponent<KnifeFunc>();
        object->AddComponent<ToolFunMgr>()->curType = ToolType::Knife;
        w.Frames();
    }
    vec2 Screen(vec3 p) const { return vec2(w_.camera->WorldToScreenPoint(p)); }
    void Down(vec3 p) {
        w_.playing().CanToolUsed = true;  // the finger is on the operating area
        w_.world.input().FingerDown(0, Screen(p));
        w_.Frames();
    }
    // Moves the finger in small steps, a frame each, as a drag does.
    void MoveTo(vec3 from, vec3 to, int steps = 10) {
        for (int i = 1; i <= steps; i++) {
            w_.world.input().FingerMove(0, Screen(engine::Lerp(from, to, float(i) / float(steps))));
            w_.Frames();
        }
    }
    void Up(vec3 p) {
        w_.world.input().FingerUp(0, Screen(p));
        w_.Frames();
        w_.playing().CanToolUsed = false;
        w_.Frames();
    }
    engine::Mesh& Mesh() const { return *knife->curWound->GetComponent<engine::MeshFilter>()->sharedMesh; }
    vec3 Centre(int k) const { return Mesh().vertices()[size_t(3 * k)] + knife->curWound->transform().position(); }
    int Sections() const { return Mesh().vertexCount() / 3; }

    engine::Handle<KnifeFunc> knife;

private:
    WoundWorld& w_;
};

// The direction locks after a few steps and the length only grows, so a wobbling finger still cuts straight.
TEST(Scalpel, ADragCutsAStraightStripThatNeverShortensAndTheLiftPaysARightCut) {
    WoundWorld w;
    Scalpel s(w);
    s.Down({-1, 0, 0});
    s.MoveTo({-1, 0, 0}, {1, 0, 0});
    int sections = s.Sections();
    EXPECT_NEAR(float(sections), 2 / 0.015f, 8);
    s.MoveTo({1, 0, 0}, {1.3f, 0, 0.8f}, 4);     // sideways
    s.MoveTo({1.3f, 0, 0.8f}, {0.2f, 0, 0}, 4);  // and back
    EXPECT_GE(s.Sections(), sections);
    for (int k = 0; k < s.Sections(); k += 10) EXPECT_NEAR(s.Centre(k).z, 0, 0.02f) << k;
    EXPECT_NEAR(glm::distance(s.Mesh().vertices()[1], s.Mesh().vertices()[2]), 0.4f, 0.01f);  // lips 0.2 out
    EXPECT_FLOAT_EQ(s.Mesh().uv()[0].x, 0.5f);
    auto wound = s.knife->curWound;
    float length = glm::distance(s.Centre(0), s.Centre(s.Sections() - 1));
    EXPECT_GT(length, 2.1f);  // the sideways move still lengthened it along its direction
    s.Up({0.2f, 0, 0});
    auto& mgr = *wound->GetComponent<KnifeWoundMgr>();
    EXPECT_EQ(mgr.hitAreaList.size(), size_t(4 * int(length / 0.3f)));
    EXPECT_TRUE(w.world.FindObject("SurturePrompt"));
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 3800);  // the basic scalpel, no numbing near
    EXPECT_EQ(w.playing().LoseHealthVal(), 20);
    EXPECT_EQ(mgr.loseVal, 20);
    EXPECT_EQ(w.data().undoWound, wound);
}

// Only the first unbroken run of skin counts: a cut from off the body starts at its edge and ends at a gap.
TEST(Scalpel, TheStripKeepsToTheFirstUnbrokenRunOfSkin) {
    WoundWorld w;
    w.skin->SetActive(false);
    w.Slab("Near", 12, {0, -0.5f, 0}, {2, 1, 4});    // x from -1 to 1
    w.Slab("Far", 12, {2.5f, -0.5f, 0}, {2, 1, 4});  // x from 1.5, past a gap
    Scalpel s(w);
    s.Down({-1.5f, 0, 0});
    s.MoveTo({-1.5f, 0, 0}, {3, 0, 0}, 20);
    EXPECT_NEAR(s.Centre(0).x, -1, 0.1f);
    EXPECT_NEAR(s.Centre(s.Sections() - 1).x, 1, 0.1f);
    s.Up({3, 0, 0});
}

// The coarse probe steps by the screen's height, so a short drag lays a strip as long on a large phone as on the
// screen the game is laid out for.
class ScreenCut : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenCut, AShortDragCutsAsLongAStripOnEveryScreen) {
    WoundWorld w;
    w.world.device().screenWidth = GetParam().first;
    w.world.device().screenHeight = GetParam().second;
    Scalpel s(w);
    s.Down({-0.5f, 0, 0});
    s.MoveTo({-0.5f, 0, 0}, {0.5f, 0, 0});
    EXPECT_NEAR(glm::distance(s.Centre(0), s.Centre(s.Sections() - 1)), 0.9f, 0.05f);  // short of the finger by a step
    s.Up({0.5f, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCut,
                         ::testing::Values(std::pair{480, 800}, std::pair{1440, 3200}, std::pair{1024, 768}));

struct WrongCase {
    bool inside;
    float health;
    int bleeding;
};

class WrongCut : public ::testing::TestWithParam<WrongCase> {};

// A cut too short to be a wound that ends over an organ is a wrong cut: costly inside, free outside.
TEST_P(WrongCut, ATapOnAnOrganCostsOnlyInsideThePatient) {
    const WrongCase& c = GetParam();
    WoundWorld w;
    w.CameraInside(c.inside);
    w.Slab("Organ", 21, {0, 0.5f, 0}, {1, 1, 1});
    Scalpel s(w);
    s.Down({0, 1, 0});
    s.Up({0, 1, 0});
    EXPECT_FALSE(s.knife->curWound->GetComponent<KnifeWoundMgr>()->hitAreaList.size());
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), c.health);
    EXPECT_EQ(w.playing().LoseHealthVal(), c.bleeding);
}

INSTANTIATE_TEST_SUITE_P(Places, WrongCut, ::testing::Values(WrongCase{false, 4000, 0}, WrongCase{true, 3500, 25}));

// What a cut costs with the shop's finer instruments, and where the skin was painted or numbed before it.
struct PaidCase {
    const char* what;
    std::vector<DataManager::ShopToolType> equipped;
    bool inside, onOrgan, painted, numbed;
    float health;
    int bleeding;
};

void PrintTo(const PaidCase& c, std::ostream* os) { *os << c.what; }

class PaidCut : public ::testing::TestWithParam<PaidCase> {};

TEST_P(PaidCut, TheShopsInstrumentsAndTheSkinsPreparationLowerWhatACutCosts) {
    const PaidCase& c = GetParam();
    WoundWorld w;
    for (auto type : c.equipped) w.data().SetToolEquipped(type);
    w.CameraInside(c.inside);
    SelectTool& registry = w.Registry();
    vec3 near{0, 0, 0.5f};  // within reach of the cut's middle, and of a tap at the origin
    if (c.painted) registry.SetDisinfectionPos(near);
    if (c.numbed) registry.SetAnethesiaPos(near);
    Scalpel s(w);
    if (c.onOrgan) {
        w.Slab("Organ", 21, {0, 0.5f, 0}, {1, 1, 1});
        s.Down({0, 1, 0});
        s.Up({0, 1, 0});
    } else {
        s.Down({-1, 0, 0});
        s.MoveTo({-1, 0, 0}, {1, 0, 0});
        s.Up({1, 0, 0});
    }
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), c.health);
    EXPECT_EQ(w.playing().LoseHealthVal(), c.bleeding);
}

using Shop = DataManager::ShopToolType;
INSTANTIATE_TEST_SUITE_P(
    Variants, PaidCut,
    ::testing::Values(
        PaidCase{"the titanium scalpel", {Shop::Knife}, false, false, false, false, 3900, 15},
        PaidCase{"painted with the basic swab", {}, false, false, true, false, 3840, 20},
        PaidCase{"painted with the alloy swab", {Shop::Tweezers}, false, false, true, false, 3850, 20},
        PaidCase{"numbed with the basic syringe", {}, false, false, false, true, 3880, 20},
        PaidCase{"numbed with the pro syringe", {Shop::NeedleA}, false, false, false, true, 3900, 20},
        PaidCase{
            "every finer instrument", {Shop::Knife, Shop::Tweezers, Shop::NeedleA}, false, false, true, true, 3975, 15},
        PaidCase{"inside, where preparing the skin does not count", {}, true, false, true, true, 3800, 20},
        PaidCase{"the titanium scalpel's slip on an organ", {Shop::Knife}, true, true, false, false, 3700, 20},
        PaidCase{"a slip on a numbed organ", {}, true, true, false, true, 3750, 25},
        PaidCase{"a slip on a numbed and cleaned organ", {}, true, true, true, true, 3875, 25}));

// The wound may be taken away while the finger is still down; the scalpel then leaves it alone.
// The scalpel put away while the finger still cuts (the pause, or the cancel button under a second finger) ends the
// cut as a lift would: the wound gets its stitch areas and the cut is paid.
TEST(Scalpel, PutAwayInMidCutItEndsTheCutAsALiftWould) {
    WoundWorld w;
    Scalpel s(w);
    s.Down({-1, 0, 0});
    s.MoveTo({-1, 0, 0}, {1, 0, 0});
    auto wound = s.knife->curWound;
    w.world.Destroy(s.knife->gameObject());
    w.Frames();
    ASSERT_TRUE(wound);
    EXPECT_FALSE(wound->GetComponent<KnifeWoundMgr>()->hitAreaList.empty());
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 3800);
    EXPECT_EQ(w.playing().LoseHealthVal(), 20);
}

TEST(Scalpel, AWoundTakenAwayInMidCutIsNotGoneThrough) {
    WoundWorld w;
    Scalpel s(w);
    s.Down({-1, 0, 0});
    s.MoveTo({-1, 0, 0}, {0, 0, 0}, 5);
    w.world.Destroy(*s.knife->curWound);
    s.MoveTo({0, 0, 0}, {1, 0, 0}, 5);
    s.Up({1, 0, 0});
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 4000);
    EXPECT_EQ(w.playing().LoseHealthVal(), 0);
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

// In the foreign-body case a long cut inside lodges up to three rings, never more than the case holds, and the
// wound then refuses stitches; a cut of 0.75 or less holds none.
TEST(Scalpel, ALongCutInsideInTheForeignBodyCaseLodgesRingsThatStitchingWaitsFor) {
    WoundWorld w;
    w.CameraInside(true);
    DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::ForeignBody;
    DiseaseMgr::Instance->foreignBodyNum = 4;
    Scalpel s(w);
    s.Down({-0.3f, 0, 1});
    s.MoveTo({-0.3f, 0, 1}, {0.3f, 0, 1});
    auto first = s.knife->curWound;
    EXPECT_EQ(first->transform().childCount(), 0);  // too short for a ring
    s.MoveTo({0.3f, 0, 1}, {1.5f, 0, 1});
    s.Up({1.5f, 0, 1});
    KnifeWoundMgr& mgr = *first->GetComponent<KnifeWoundMgr>();
    EXPECT_EQ(mgr.forignBodyNum, 3);
    EXPECT_EQ(DiseaseMgr::Instance->foreignBodyAppear, 3);
    auto before = mgr.meshFilter->sharedMesh->uv();
    mgr.OnSurture({0, 0, 0}, {0, 0, 0}, mgr.hitAreaList[0], mgr.hitAreaList[1]);
    EXPECT_EQ(mgr.meshFilter->sharedMesh->uv(), before);
    s.Down({-1, 0, -1});
    s.MoveTo({-1, 0, -1}, {1.5f, 0, -1});
    s.Up({1.5f, 0, -1});
    EXPECT_EQ(s.knife->curWound->GetComponent<KnifeWoundMgr>()->forignBodyNum, 1);  // the case's fourth and last
    EXPECT_EQ(DiseaseMgr::Instance->foreignBodyAppear, 4);
}

// A second finger that moves the view in mid-cut leaves the strip made so far, rings and all, to be stitched later.
TEST(Scalpel, ACutWhoseViewMovesUnderTheBladeKeepsItsStripAndRings) {
    WoundWorld w;
    w.CameraInside(true);
    DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::ForeignBody;
    DiseaseMgr::Instance->foreignBodyNum = 3;
    Scalpel s(w);
    s.Down({-1, 0, 1});
    s.MoveTo({-1, 0, 1}, {1, 0, 1});
    int sections = s.Sections();
    OperationCamMov::Instance->camMoveClass->isMoving = true;
    s.MoveTo({1, 0, 1}, {1.5f, 0, 1}, 3);
    EXPECT_EQ(s.Sections(), sections);
    auto wound = s.knife->curWound;
    s.Up({1.5f, 0, 1});
    OperationCamMov::Instance->camMoveClass->isMoving = false;
    w.Frames(101);  // past the check that clears away failed cuts
    ASSERT_TRUE(wound);
    KnifeWoundMgr& mgr = *wound->GetComponent<KnifeWoundMgr>();
    EXPECT_EQ(mgr.forignBodyNum, 3);
    EXPECT_FALSE(mgr.hitAreaList.empty());
}

// One prompt bar for every 90 wound vertices, the first at section 15; a shorter wound's prompt is empty.
TEST(Scalpel, APromptHasABarForEveryNinetyVertices) {
    WoundWorld w;
    for (auto [sections, bars] : {std::pair{29, 0}, {30, 1}, {59, 1}, {60, 2}}) {
        KnifeWoundMgr& wound = w.Wound(sections, 1);
        auto prompt =
            wound_marks::GenerateSurturePromptArea(wound.gameObject(), *wound.meshFilter->sharedMesh, nullptr);
        EXPECT_FALSE(prompt->activeSelf());
        auto& mesh = *prompt->GetComponent<engine::MeshFilter>()->sharedMesh;
        EXPECT_EQ(mesh.vertexCount(), 4 * bars) << sections;
        if (bars == 0) continue;
        // Across the cut at section 15, twice as wide as the lips, 0.025 deep along it.
        vec3 centre = wound.meshFilter->sharedMesh->vertices()[45];
        EXPECT_NEAR(mesh.vertices()[0].x, centre.x, 1e-4f);
        EXPECT_NEAR(glm::distance(mesh.vertices()[0], mesh.vertices()[1]), 0.8f, 1e-4f);
        EXPECT_NEAR(glm::distance(mesh.vertices()[0], mesh.vertices()[2]), 0.025f, 1e-4f);
    }
}

// On a guided level a cut near the target moves the advice on; one away from it (or one too many) warns.
TEST(Scalpel, OnAGuidedLevelACutAwayFromTheTargetOpensTheWarning) {
    WoundWorld w(0);
    w.playing().needAdvice = true;
    w.data().knifeTimesValid = true;
    auto target = w.world.CreateObject("KnifeTarArea");
    KnifeFunc::tarArea = target;
    Scalpel s(w);
    s.Down({-0.6f, 0, 0});
    s.MoveTo({-0.6f, 0, 0}, {0.6f, 0, 0});
    s.Up({0.6f, 0, 0});
    EXPECT_EQ(w.playing().adviceIndex, 3);
    EXPECT_FALSE(w.Open(UIPanelType::SBConfirm));
    EXPECT_EQ(w.data().knifeTimes, 1);
    s.Down({-0.6f, 0, 2});
    s.MoveTo({-0.6f, 0, 2}, {0.6f, 0, 2});
    s.Up({0.6f, 0, 2});
    EXPECT_TRUE(w.Open(UIPanelType::SBConfirm));
    EXPECT_FALSE(w.data().knifeTimesValid);  // level 0's second cut is reported once
    EXPECT_EQ(w.Reported("WasteData"), 0);
    w.world.Destroy(*target);
}

// Inside the patient a right cut leaves a blood spot at its middle that bleeds as much as the cut.
TEST(Scalpel, ARightCutInsideLeavesABloodSpotAtItsMiddle) {
    WoundWorld w;
    w.Write("templates/WrongOptBlood.yaml", "name: WrongOptBlood\n");
    w.Registry();
    w.CameraInside(true);
    Scalpel s(w);
    s.Down({-1, 0, 0});
    s.MoveTo({-1, 0, 0}, {1, 0, 0});
    s.Up({1, 0, 0});
    auto& spots = SelectTool::Instance->wrongOptBloodContainer->transform();
    ASSERT_EQ(spots.childCount(), 1);
    auto mark = spots.GetChild(0)->GetComponent<MarkNum>();
    ASSERT_TRUE(mark);
    EXPECT_FLOAT_EQ(mark->num, 20);
    EXPECT_FALSE(mark->isHammer);
    EXPECT_NEAR(spots.GetChild(0)->transform().position().x, 0, 0.1f);
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 3800);  // inside, the full cost
}

}  // namespace
}  // namespace tests
