// Wounds: their stitch target areas, stitches, healing, the clean-up of failed cuts and the opening of a cut.
#include <gtest/gtest.h>

#include "body/wound_dehisce.h"
#include "wound_world.h"

namespace tests {
namespace {

using engine::vec3;

int Layer(KnifeWoundMgr& w, int i) { return w.hitAreaList[size_t(i)]->layer(); }

// A stitch between two areas, as the needle's swipe makes one; after healing the areas are gone.
void Stitch(KnifeWoundMgr& w, int a, int b) {
    auto area = [&](int i) { return size_t(i) < w.hitAreaList.size() ? w.hitAreaList[size_t(i)] : nullptr; };
    w.OnSurture({0, 0, 0}, {0, 0, 0}, area(a), area(b));
}

// A short cut has one pair at its middle; its one stitch heals it whatever share is closed, and only once.
TEST(Wound, AShortCutHealsAtItsFirstStitchAndGivesBackItsBleedingOnce) {
    WoundWorld w;
    w.playing().SetLoseHealthVal(20);
    KnifeWoundMgr& wound = w.Wound(41, 0.5f);
    wound.GenerateTargetArea();
    ASSERT_EQ(wound.hitAreaList.size(), 2u);
    EXPECT_EQ(wound.hitAreaList[0]->name(), "0");
    EXPECT_EQ(Layer(wound, 0), KnifeWoundMgr::LipALayer);
    EXPECT_EQ(Layer(wound, 1), KnifeWoundMgr::LipBLayer);
    // The areas lie at the middle section, each outward from the centre line on its lip's side, 1 unit to its middle.
    vec3 middle = wound.transform().position();
    EXPECT_NEAR(wound.hitAreaList[0]->transform().position().z, middle.z + 1, 1e-4f);
    EXPECT_NEAR(wound.hitAreaList[1]->transform().position().x, middle.x, 1e-4f);
    wound.GenerateTargetArea();
    EXPECT_EQ(wound.transform().childCount(), 2);  // the areas are made once
    auto area = wound.hitAreaList[0];
    Stitch(wound, 0, 1);
    EXPECT_TRUE(wound.isSutured);
    EXPECT_FLOAT_EQ(wound.surturePercent, 1);
    EXPECT_EQ(w.playing().LoseHealthVal(), 18);  // the wound's own 2
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 3950);
    EXPECT_FALSE(area);
    EXPECT_EQ(wound.transform().parent(), w.healed);
    Stitch(wound, 0, 1);  // the areas are gone: refused, without going through them
    wound.OnWoundIsSurtured();
    EXPECT_EQ(w.playing().LoseHealthVal(), 18);
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), 3950);
}

// 1.25 units give 16 areas in 8 pairs; a pair's stitch closes its place along the cut; a lip to itself does nothing.
TEST(Wound, ALongCutHasPairsAlongItAndAStitchClosesItsPlace) {
    WoundWorld w;
    KnifeWoundMgr& wound = w.Wound(160, 1.25f);
    wound.GenerateTargetArea();
    ASSERT_EQ(wound.hitAreaList.size(), 16u);
    for (int j = 0; j < 16; j++)
        EXPECT_EQ(Layer(wound, j), j % 2 ? KnifeWoundMgr::LipBLayer : KnifeWoundMgr::LipALayer);
    auto before = WoundWorld::Uv(wound);
    Stitch(wound, 2, 4);
    EXPECT_EQ(WoundWorld::Uv(wound), before);
    wound.forignBodyNum = 1;
    Stitch(wound, 4, 5);
    EXPECT_EQ(WoundWorld::Uv(wound), before);
    wound.forignBodyNum = 0;
    Stitch(wound, 4, 5);
    int e = int(0.3125f * 160);  // ceof 2/8 + 1/16, at section 5 × 160 / 16
    EXPECT_EQ(e, 5 * (160 / 16));
    EXPECT_FLOAT_EQ(WoundWorld::LipA(wound, e), -1);
    EXPECT_GT(WoundWorld::LipA(wound, e + 30), WoundWorld::LipA(wound, e + 10));  // the closing fades with distance
    EXPECT_FLOAT_EQ(WoundWorld::LipA(wound, e + 60), 0.15f);                      // past its reach
    EXPECT_FALSE(wound.isSutured);
    // Areas of different pairs join too; stitches along the whole cut heal it.
    for (int pair = 0; pair < 8; pair++) Stitch(wound, 2 * pair, 2 * pair + 1);
    EXPECT_TRUE(wound.isSutured);
}

struct ClosingCase {
    float ceof;
    bool inside;
    float firstLipA;     // of section 0 after the stitch
    float shownPercent;  // on the badge
};

class Closing : public ::testing::TestWithParam<ClosingCase> {};

// A stitch in the first third shuts the first quarter beyond its reach; with the camera inside a section counts as
// open until its lips pass the middle; a share below 1 % shows as 2 %.
TEST_P(Closing, AStitchShutsItsPlaceAndTheShareCountsOpenSections) {
    const ClosingCase& c = GetParam();
    WoundWorld w;
    w.CameraInside(c.inside);
    KnifeWoundMgr& wound = w.Wound(400, 4);
    wound.SutureWound(c.ceof);
    EXPECT_FLOAT_EQ(WoundWorld::LipA(wound, 0), c.firstLipA);
    EXPECT_NEAR(wound.surturePercent, c.shownPercent, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Stitches, Closing,
                         ::testing::Values(ClosingCase{0.1f, false, -1, 100.0f / 400},     // the first quarter
                                           ClosingCase{0.5f, false, 0.15f, 33.0f / 400},   // 16 to each side
                                           ClosingCase{0.5f, true, 0.15f, 65.0f / 400}));  // 32 to each side

TEST(Wound, ASectionHalfClosedCountsAsOpenOutsideAndAsClosedInside) {
    for (bool inside : {false, true}) {
        WoundWorld w;
        w.CameraInside(inside);
        KnifeWoundMgr& wound = w.Wound(10, 1);
        auto uv = WoundWorld::Uv(wound);
        for (size_t k = 0; k < uv.size(); k += 3) uv[k + 1].x = -0.2f;
        wound.meshFilter->sharedMesh->SetUv(uv);
        wound.sutureRange = 2;  // the stitch shuts its own section only
        wound.SutureWound(0.5f);
        EXPECT_NEAR(wound.surturePercent, inside ? 1 : 1 - 9.0f / 10, 1e-4f) << inside;
    }
}

TEST(Wound, AShareBelowOnePercentShowsAsTwo) {
    WoundWorld w;
    KnifeWoundMgr& wound = w.Wound(400, 4);
    wound.sutureRange = 2;
    wound.SutureWound(0.5f);
    EXPECT_FLOAT_EQ(wound.surturePercent, 0.02f);
}

// A strip of two sections left when no finger is down is no cut: it goes at the next hundredth frame.
TEST(Wound, AFailedCutGoesAtTheHundredthFrameAndAKeptOneIsNeverTestedAgain) {
    WoundWorld w;
    KnifeWoundMgr& tiny = w.Wound(2, 0.1f);
    KnifeWoundMgr& kept = w.Wound(3, 0.1f);
    auto tinyObject = tiny.gameObject().handle();
    w.world.input().FingerDown(0, {10, 10});
    while (w.world.time().frameCount % 100 != 99) w.Frames();
    w.Frames();
    EXPECT_TRUE(tinyObject);  // a finger is down
    w.world.input().FingerUp(0, {10, 10});
    w.Frames(100);
    EXPECT_FALSE(tinyObject);
    EXPECT_TRUE(kept.isCorrectWound);
}

// Each section opens in a quarter second from the moment it joined the strip.
TEST(Wound, EachSectionOpensAQuarterSecondAfterItWasAdded) {
    WoundWorld w;
    auto object = w.world.CreateObject("Wound");
    auto filter = object->AddComponent<engine::MeshFilter>();
    auto strip = [](int n) {
        wound_strip::Sections s;
        for (int k = 0; k < n; k++) {
            s.centres.push_back({float(k), 0, 0});
            s.normals.push_back({0, 1, 0});
            s.lipA.push_back({float(k), 0, -0.2f});
            s.lipB.push_back({float(k), 0, 0.2f});
        }
        auto mesh = std::make_shared<engine::Mesh>("Wound");
        wound_strip::Write(*mesh, s, vec3(0), wound_strip::JustCut);
        return mesh;
    };
    filter->sharedMesh = strip(3);
    auto opening = object->AddComponent<WoundDehisce>();
    // Frames until section 0 and section 3 (added six frames, 0.1 s, later) are open.
    int firstOpen = -1, lastOpen = -1;
    for (int frame = 0; frame < 40 && opening; frame++) {
        if (frame == 6) filter->sharedMesh = strip(4);  // the scalpel rebuilds the strip, one section longer
        w.Frames();
        auto uv = filter->sharedMesh->uv();
        if (firstOpen < 0 && uv[1].x >= 0.15f) firstOpen = frame;
        if (lastOpen < 0 && uv.size() > 9 && uv[10].x >= 0.15f && uv[11].x <= 0.85f) lastOpen = frame;
    }
    EXPECT_EQ(firstOpen, 15);  // a quarter second after its first frame
    EXPECT_EQ(lastOpen - firstOpen, 6);
    w.Frames(2);
    EXPECT_FALSE(opening);  // all open and no finger down: its work is done
    EXPECT_TRUE(object);
}

// In a training operation the scalpel's wound keeps no stitching state: it gets its areas, but a stitch does nothing.
TEST(Wound, ATrainingWoundWithoutItsStartTakesNoStitch) {
    WoundWorld w(UIPlaying::TrainingLevelA);
    KnifeWoundMgr& wound = w.Wound(40, 0.4f);
    wound.GenerateTargetArea();
    ASSERT_EQ(wound.hitAreaList.size(), 2u);
    Stitch(wound, 0, 1);
    EXPECT_FALSE(wound.isSutured);
    EXPECT_TRUE(wound.surtureLineList.empty());
}

// A wound that goes with its scene lowers the case's count of lodged foreign bodies and takes its threads along.
TEST(Wound, AWoundThatGoesTakesItsThreadsAndItsForeignBodiesOutOfTheCount) {
    WoundWorld w;
    KnifeWoundMgr& wound = w.Wound(200, 2);
    wound.GenerateTargetArea();
    DiseaseMgr::Instance->foreignBodyAppear = 2;
    wound.forignBodyNum = 1;
    wound.DrawSurturedLine({-0.5f, 0, 0.3f}, {-0.5f, 0, -0.3f});
    ASSERT_EQ(wound.surtureLineList.size(), 1u);
    auto thread = wound.surtureLineList[0];
    EXPECT_EQ(thread->GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount() % 3, 0);
    EXPECT_GE(thread->GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount(), 9);
    w.world.Destroy(*thread);  // gone before the wound: it must not be gone through again
    w.world.Destroy(wound.gameObject());
    w.Frames();
    EXPECT_EQ(DiseaseMgr::Instance->foreignBodyAppear, 1);
}

}  // namespace
}  // namespace tests
