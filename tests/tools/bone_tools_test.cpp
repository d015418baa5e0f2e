// The drill and the hammer: bone pieces that come loose and fly off, and the cost of a blow or a hole elsewhere.
#include <gtest/gtest.h>

#include "body/body_layers.h"
#include "body/bone_connect.h"
#include "body/wrong_blood_mgr.h"
#include "instrument_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "tools/drill.h"
#include "tools/hammer.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;
constexpr engine::vec2 kFinger{200, 330};  // over the body's left half

struct BoneWorld : InstrumentWorld {
    explicit BoneWorld(int level = 10, D disease = D::Heart_Change, bool inside = true)
        : InstrumentWorld(level, 1, disease, inside) {
        data().SetToolNum(DataManager::ShopToolType::Drill, 5);
    }
    // A bone piece in the line of sight of a tool whose tip shows over the finger at `finger`.
    engine::Handle<engine::Object> PieceUnder(engine::vec2 finger) {
        engine::vec3 screen(finger.x, 400 + (finger.y - 348) / 0.87f, 0);
        engine::Ray ray = mainCamera().ScreenPointToRay(screen);
        auto piece = Rib();
        piece->SetLayer(Layer::Bone);
        piece->transform().SetPosition(ray.GetPoint(6));
        piece->AddComponent<engine::BoxCollider>()->SetSize(engine::vec3(0.6f));
        return piece;
    }
    // Something to draw, as a rib has: a part that leaves the body with nothing to draw goes at once.
    engine::Handle<engine::Object> Rib() {
        auto rib = world.CreateObject("Rib");
        rib->AddComponent<engine::MeshFilter>()->sharedMesh = std::make_shared<engine::Mesh>("Rib");
        rib->AddComponent<engine::MeshRenderer>();
        return rib;
    }
    std::vector<engine::Handle<MarkNum>> Spots() {
        return registry().wrongOptBloodContainer->GetComponentsInChildren<MarkNum>();
    }
};

TEST(Drill, LoosensAPieceAfterHalfASecondOnItAndItFliesUp) {
    BoneWorld w;
    auto piece = w.PieceUnder(kFinger);
    w.Press(kFinger);
    w.Take("Drill");
    int frames = 0;
    while (piece->layer() == Layer::Bone && frames < 60) {
        w.Frames();
        frames++;
    }
    EXPECT_EQ(piece->layer(), Layer::LooseBone);
    EXPECT_NEAR(frames, 32, 2);  // half a second from the first frame on it
    w.Lift(kFinger);
    float y = piece->transform().position().y;
    w.Frames(5);
    EXPECT_GT(piece->transform().position().y, y + 1);
    EXPECT_EQ(w.playing().CurHalth(), 4000);  // the bone is no wrong operation
}

// Each skin or organ object costs once per selection, and inside the patient leaves a spot of 15.
TEST(Drill, DrillingTheSkinCostsOncePerSelection) {
    BoneWorld w;
    w.Press(kFinger);
    w.Take("Drill");
    w.Seconds(1);
    w.Lift(kFinger);
    w.Press(kFinger);
    w.Seconds(1);
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 150);
    EXPECT_EQ(w.playing().LoseHealthVal(), 10);
    ASSERT_EQ(w.Spots().size(), 1u);
    EXPECT_EQ(w.Spots()[0]->num, 15);
    EXPECT_TRUE(w.Spots()[0]->isHammer);
    w.Take("Drill");
    w.Seconds(0.5f);
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 300);
}

TEST(Drill, OutsideThePatientAHoleCostsButLeavesNoSpot) {
    BoneWorld w(10, D::Heart_Change, false);
    w.Press(kFinger);
    w.Take("Drill");
    w.Seconds(0.5f);
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 150);
    EXPECT_TRUE(w.Spots().empty());
}

// The swing's clip strikes by itself while the finger rests; each blow on a piece breaks it.
TEST(Hammer, ASwingBreaksThePieceUnderItAndTellsItsNeighbours) {
    BoneWorld w;
    auto piece = w.PieceUnder(kFinger);
    auto bone = piece->AddComponent<BoneConnect>();
    auto neighbour = w.Rib()->AddComponent<BoneConnect>();
    bone->boneList.push_back(neighbour);
    neighbour->boneList.push_back(bone);
    w.Press(kFinger);
    w.Take("Hammer");
    w.Seconds(0.8f);
    EXPECT_EQ(piece->layer(), Layer::LooseBone);
    EXPECT_EQ(w.Tool<Hammer>().hitBoneCnt, 1);
    EXPECT_EQ(neighbour->gameObject().layer(), Layer::LooseBone);  // it hung on the broken piece alone
}

struct BlowCase {
    int level;
    D disease;
    bool flies;
};

class FifthPiece : public ::testing::TestWithParam<BlowCase> {};

// From the fifth piece on each piece throws the rest of the bones, except in a brain change.
TEST_P(FifthPiece, ThrowsTheRemainingBones) {
    BoneWorld w(GetParam().level, GetParam().disease);
    w.Take("Hammer");
    w.Frames();
    Hammer& hammer = w.Tool<Hammer>();
    hammer.isHitting = true;
    for (int i = 0; i < 6; i++) {
        if (i == 5) w.data().isBoneFlys = false;
        hammer.hit.object = w.PieceUnder(kFinger);
        hammer.OnHammerHit();
        EXPECT_EQ(w.data().isBoneFlys, GetParam().flies && i >= 4) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FifthPiece,
                         ::testing::Values(BlowCase{10, D::Heart_Change, true}, BlowCase{10, D::Brain_Change, false},
                                           BlowCase{UIPlaying::TrainingLevelA, D::Heart_Change, false}));

struct SkinBlow {
    int level;
    float health;
    int rate, spotNum;
};

class HammerOnSkin : public ::testing::TestWithParam<SkinBlow> {};

TEST_P(HammerOnSkin, CostsFromLevelThreeOnAndAlwaysLeavesASpotAndABruise) {
    const SkinBlow& c = GetParam();
    BoneWorld w(c.level);
    w.Press(kFinger);
    w.Take("Hammer");
    w.Seconds(2);  // three blows on one object
    EXPECT_FLOAT_EQ(w.playing().CurHalth(), c.health);
    EXPECT_EQ(w.playing().LoseHealthVal(), c.rate);
    ASSERT_EQ(w.Spots().size(), 1u);
    EXPECT_EQ(w.Spots()[0]->num, c.spotNum);
    EXPECT_TRUE(w.world.FindObject("HammerWoundCenter(Clone)"));
}

// Level 3 softens the loss and the rise (0.8 of them), level 10 takes them whole.
INSTANTIATE_TEST_SUITE_P(Levels, HammerOnSkin,
                         ::testing::Values(SkinBlow{1, 4000, 0, 0}, SkinBlow{2, 4000, 0, 0},
                                           SkinBlow{10, 3800, 15, 15}));

}  // namespace
}  // namespace tests
