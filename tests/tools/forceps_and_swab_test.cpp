// The forceps, which lift foreign bodies out of wounds onto their tray, and the swab, which paints medicine on the
// skin. Both are seen by the main camera from straight above, which here also stands in for the tool camera: a
// tool then aims straight down from where it is.
#include <filesystem>

#include <gtest/gtest.h>

#include "../body/wound_world.h"
#include "body/combine_mesh.h"
#include "core/disease_mgr.h"
#include "platform/data/templates.h"
#include "tools/tweezers.h"
#include "tools/tweezers_cutton.h"

namespace tests {
namespace {

using engine::vec3;

struct ToolWorld : WoundWorld {
    ToolWorld() {
        for (auto name : {"Tweezers", "TweezersCutton"})
            std::filesystem::remove(folder / ("templates/Tools/" + std::string(name) + ".yaml"));
        SelectTool& registry = Registry();
        registry.mainCamera = registry.toolCamera = camera;
        registry.toolCam = camera->gameObject().handle();
        registry.knifeWoundContainer = world.CreateObject("KnifeWoundContainer");
        TweezersCutton::tarArea = {};
        TweezersCutton::medicineContainer = {};
    }
    engine::Handle<engine::Object> Tool(const char* name) {
        auto tool = engine::Templates::Instantiate(std::string("Tools/") + name, world);
        Frames();
        return tool;
    }
    // A wound along x at the origin, with `rings` foreign bodies lodged along it.
    KnifeWoundMgr& WoundWithRings(int rings) {
        KnifeWoundMgr& wound = Wound(20, 2, {-1, 0, 0});
        wound.gameObject().transform().SetParent(SelectTool::Instance->knifeWoundContainer);
        for (int i = 0; i < rings; i++) {
            auto ring = engine::Templates::Instantiate("ForeignBody/ring", world, wound.gameObject().handle());
            ring->transform().SetPosition({-0.6f + 1.2f * float(i), 0, 0});
        }
        wound.forignBodyNum = rings;
        Frames();
        return wound;
    }
};

// The jaws over a point, a little above it.
void Over(engine::Object& tool, engine::Handle<engine::Object>& jaws, vec3 p) {
    tool.transform().SetPosition(tool.transform().position() + (p + vec3(0, 1.5f, 0) - jaws->transform().position()));
}

TEST(Forceps, TheLastForeignBodyOutOfAWoundFinishesTheKeyStepBeforeItReachesTheTray) {
    ToolWorld w;
    KnifeWoundMgr& wound = w.WoundWithRings(2);
    DiseaseMgr::Instance->foreignBodyNum = 2;
    auto object = w.Tool("Tweezers");
    auto forceps = object->GetComponent<Tweezers>();
    Over(*object, forceps->operatePos, {-0.6f, 0, 0});
    forceps->ToolFunction();
    ASSERT_EQ(forceps->operatePos->transform().childCount(), 1);
    EXPECT_EQ(wound.forignBodyNum, 1);
    EXPECT_FALSE(w.data().isKeyStepFinish());
    // Held, the jaws lift nothing more; over the tray they drop what they hold.
    Over(*object, forceps->operatePos, {0.6f, 0, 0});
    forceps->ToolFunction();
    EXPECT_EQ(forceps->operatePos->transform().childCount(), 1);
    EXPECT_EQ(wound.forignBodyNum, 1);
    w.Frames();  // the tray takes its place
    Over(*object, forceps->operatePos, forceps->tuopan->transform().position());
    forceps->ToolFunction();
    EXPECT_EQ(forceps->operatePos->transform().childCount(), 0);
    EXPECT_EQ(forceps->tuopan->transform().childCount(), 2);  // its collider and the body
    EXPECT_EQ(DiseaseMgr::Instance->foreignBodyNum, 1);
    Over(*object, forceps->operatePos, {0.6f, 0, 0});
    forceps->ToolFunction();
    EXPECT_EQ(wound.forignBodyNum, 0);
    EXPECT_TRUE(w.data().isKeyStepFinish());
    EXPECT_EQ(w.playing().adviceIndex, Tweezers::LastForeignBodyAdvice);
}

TEST(Forceps, ABodyHeldOverAnythingButTheTrayStaysInTheJawsAndOneOnTheTrayCountsAsTheTray) {
    ToolWorld w;
    w.WoundWithRings(2);
    DiseaseMgr::Instance->foreignBodyNum = 2;
    auto object = w.Tool("Tweezers");
    auto forceps = object->GetComponent<Tweezers>();
    auto tray = forceps->tuopan;
    for (float x : {-0.6f, 0.6f}) {
        Over(*object, forceps->operatePos, {x, 0, 0});
        forceps->ToolFunction();
        Over(*object, forceps->operatePos, {4, 0, 4});  // bare skin
        forceps->ToolFunction();
        EXPECT_EQ(forceps->operatePos->transform().childCount(), 1);
        w.Frames();
        Over(*object, forceps->operatePos, tray->transform().position() + vec3(0.2f, 0, 0));
        forceps->ToolFunction();
        EXPECT_EQ(forceps->operatePos->transform().childCount(), 0);
    }
    EXPECT_EQ(DiseaseMgr::Instance->foreignBodyNum, 0);
    EXPECT_EQ(tray->transform().childCount(), 3);
}

class Swab {
public:
    explicit Swab(ToolWorld& w) : w_(w) {
        object = w.Tool("TweezersCutton");
        swab = object->GetComponent<TweezersCutton>();
        w.playing().CanToolUsed = true;  // the finger is on the operating area
    }
    void At(vec3 p) { object->transform().SetPosition(p + vec3(0, 1, 0)); }
    // A stroke from `from` to `to` in `steps` frames; the finger's own place does not matter to the swab.
    void Stroke(vec3 from, vec3 to, int steps, bool lift = true) {
        At(from);
        w_.world.input().FingerDown(0, {240, 400});
        w_.Frames();
        for (int i = 1; i <= steps; i++) {
            At(engine::Lerp(from, to, float(i) / float(steps)));
            w_.world.input().FingerMove(0, {240, 400 + float(i)});
            w_.Frames();
        }
        if (!lift) return;
        w_.world.input().FingerUp(0, {240, 400});
        w_.Frames();
    }
    int Marks() const { return TweezersCutton::medicineContainer->transform().childCount(); }

    engine::Handle<engine::Object> object;
    engine::Handle<TweezersCutton> swab;

private:
    ToolWorld& w_;
};

TEST(Swab, MarksLieATenthApartAndMergeFromTheFortiethOrWhenTheFingerLifts) {
    ToolWorld w;
    Swab s(w);
    s.Stroke({-1, 0, 2}, {1, 0, 2}, 13, false);  // 0.15 a frame
    EXPECT_EQ(s.Marks(), 14);
    s.Stroke({1, 0, 2}, {1.02f, 0, 2}, 1, false);  // closer than a tenth to the last mark
    EXPECT_EQ(s.Marks(), 14);
    w.world.input().FingerUp(0, {240, 400});
    w.Frames();
    EXPECT_EQ(s.Marks(), 0);
    auto merged = w.world.FindObject("NewMeshContainer");
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->transform().childCount(), 1);
    s.Stroke({-3, 0, -2}, {3, 0, -2}, 45, false);
    EXPECT_LT(s.Marks(), CombineMesh::MergeFrom);
    EXPECT_EQ(merged->transform().childCount(), 2);
    // A merged stain fades out within a second.
    w.Seconds(1.1f);
    EXPECT_EQ(merged->transform().childCount(), 0);
}

TEST(Swab, AStrokeRecordsItsAverageAsAnAnaesthesiaPointUnlessItLiesAtTheOrigin) {
    ToolWorld w;
    Swab s(w);
    SelectTool& registry = *SelectTool::Instance;
    s.Stroke({2, 0, 1}, {3, 0, 1}, 5);
    ASSERT_EQ(registry.anesthesiaPosList.size(), 1u);
    // The swab is 1 above the skin, so the eye's ray through it lands a ninth further out.
    EXPECT_NEAR(registry.anesthesiaPosList[0].x, 2.5f * 10 / 9, 0.01f);
    EXPECT_NEAR(registry.anesthesiaPosList[0].z, 10.0f / 9, 0.01f);
    s.Stroke({-0.05f, 0, 0}, {0.05f, 0, 0}, 1);
    EXPECT_EQ(registry.anesthesiaPosList.size(), 1u);
    // A long stroke records its average each time it has wandered 2 from it, and its last stretch at the lift.
    s.Stroke({-6, 0, -3}, {6, 0, -3}, 60);
    EXPECT_GE(registry.anesthesiaPosList.size(), 4u);
}

// The target strip: a band along x at z 3. Only the first mark in it starts a timer, and only one a selection.
TEST(Swab, TheFirstMarkInTheTargetStartsOneTimerThatTicksIfAFingerStillTouches) {
    ToolWorld w;
    KnifeWoundMgr& band = w.Wound(10, 4, {-2, 0, 3});
    TweezersCutton::tarArea = band.gameObject().handle();
    w.playing().needAdvice = true;
    Swab s(w);
    ASSERT_TRUE(TweezersCutton::tarArea);
    s.Stroke({-1, 0, 3}, {-1, 0, 6}, 6);  // begins inside, ends outside
    EXPECT_TRUE(s.swab->hasShowRightOpt);
    w.world.input().FingerDown(0, {100, 100});
    w.Seconds(3.1f);
    EXPECT_EQ(w.playing().adviceIndex, TweezersCutton::RightOptAdvice);
    EXPECT_FALSE(TweezersCutton::tarArea->activeSelf());
    // A second stroke into the target starts nothing.
    w.world.input().FingerUp(0, {100, 100});
    w.Frames(2);
    w.playing().adviceIndex = 0;
    s.Stroke({1, 0, 3}, {1.5f, 0, 3}, 4);
    w.world.input().FingerDown(0, {100, 100});
    w.Seconds(3.1f);
    EXPECT_EQ(w.playing().adviceIndex, 0);
}

TEST(Swab, PaintOutsideTheTargetStartsNoTimerAndOneThatEndsWithNoFingerDownTicksNothing) {
    ToolWorld w;
    KnifeWoundMgr& band = w.Wound(10, 4, {-2, 0, 3});
    TweezersCutton::tarArea = band.gameObject().handle();
    w.playing().needAdvice = true;
    Swab s(w);
    s.Stroke({-1, 0, 5}, {1, 0, 5}, 8);
    s.Stroke({-4, 0, 3}, {-3, 0, 3}, 4);  // beyond the strip's end
    EXPECT_FALSE(s.swab->hasShowRightOpt);
    s.Stroke({-1, 0, 3}, {-0.5f, 0, 3}, 4);
    w.Seconds(3.1f);
    EXPECT_EQ(w.playing().adviceIndex, 0);
    EXPECT_TRUE(TweezersCutton::tarArea->activeSelf());
}

}  // namespace
}  // namespace tests
