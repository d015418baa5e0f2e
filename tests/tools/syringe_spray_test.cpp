// The syringe's injection and plunger, and the spray on an amputation's stump.
#include <gtest/gtest.h>

#include "body/set_patient_pos.h"
#include "instrument_world.h"
#include "platform/render/particle_system.h"
#include "tools/spray.h"
#include "tools/syrine.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;
// Screen pixels, not world units. The x lies in the middle of a screen 480 wide.
constexpr engine::vec2 kChest{240, 380};

struct SyringeWorld : InstrumentWorld {
    SyringeWorld() : InstrumentWorld(10, 1, D::Heart_Change) {}
    // Both halves matter: the syringe has left the hand and exactly one point is recorded, so an
    // injection that recorded its point twice would fail here too.
    bool Injected() const {
        return !SelectTool::Instance->curTool && SelectTool::Instance->anesthesiaPosList.size() == 1;
    }
};

TEST(Syringe, HeldStillItInjectsInOneAndAHalfSecondsRecordsThePointAndGoesAway) {
    SyringeWorld w;
    w.Press(kChest);
    auto syringe = w.Take("Syrine");
    // At 60 frames a second this is 1.33 seconds, short of the one and a half; the 15 frames
    // further down bring it to 1.58.
    w.Frames(80);
    ASSERT_TRUE(syringe);
    EXPECT_TRUE(w.Tool<Syrine>().startInjection);
    // It cannot be steered once it has started, so its needle shows where the finger rests, not a hand higher.
    engine::vec3 tip = w.registry().toolCamera->WorldToScreenPoint(w.Tool<Syrine>().operatePos->transform().position());
    EXPECT_NEAR(tip.x, kChest.x, 2);
    EXPECT_NEAR(tip.y, kChest.y, 16);
    EXPECT_FALSE(w.Injected());
    w.Frames(15);
    EXPECT_TRUE(w.Injected());
    engine::vec3 point = w.registry().anesthesiaPosList[0];
    EXPECT_NEAR(point.y, 9, 0.5f);  // on the chest's skin
}

TEST(Syringe, StartedAndLeftItFinishesOnItsOwnInThreeSeconds) {
    SyringeWorld w;
    w.Press(kChest);
    w.Take("Syrine");
    w.Frames(3);
    EXPECT_TRUE(w.Tool<Syrine>().startInjection);
    w.Lift(kChest);
    // With the three frames before the lift this makes 2.65 seconds, still under three; the next
    // 0.4 reach 3.05.
    w.Seconds(2.6f);
    EXPECT_FALSE(w.Injected());
    w.Seconds(0.4f);
    EXPECT_TRUE(w.Injected());
}

TEST(Syringe, ATouchThatSlidesAnEighthOfTheScreenAwayNeverStartsAndTheClockIsReset) {
    SyringeWorld w;
    w.Press(kChest);
    w.Take("Syrine");
    // An eighth of 480 pixels is 60, so 61 is just beyond the limit. The two seconds that follow
    // outlast a whole injection, so a clock left running would show.
    w.world.input().FingerMove(0, kChest + engine::vec2(61, 0));
    w.Seconds(2);
    Syrine& syringe = w.Tool<Syrine>();
    EXPECT_FALSE(syringe.startInjection);
    EXPECT_EQ(syringe.Medicine(), 0);
    EXPECT_TRUE(w.registry().anesthesiaPosList.empty());
}

// The plunger pushes the stopper down the barrel by the liquid's length; the liquid shrinks towards the needle.
TEST(Syringe, ThePlungerPushesTheLiquidOutFromBehindWhileItsNeedleEndStays) {
    SyringeWorld w;
    w.Take("Syrine");
    w.Frames();
    Syrine& syringe = w.Tool<Syrine>();
    engine::Transform& root = syringe.transform();
    engine::Transform& mesh = syringe.tuijinGo->transform().GetChild(0)->transform();
    engine::Transform& liquid = syringe.medicine->transform();
    // The plunger's mesh has its origin at the needle's tip.
    auto plunger = [&] {
        // Measured in the syringe's own space, so that the pose of the instrument in the hand does
        // not enter the result.
        return root.InverseTransformPoint(mesh.position()) - syringe.operatePos->transform().localPosition();
    };
    // The liquid's mesh runs from -1 to 1 along its own y, with -1 at the needle and 1 at the
    // stopper.
    auto needleEnd = [&] { return root.InverseTransformPoint(liquid.TransformPoint({0, -1, 0})); };
    auto backEnd = [&] { return root.InverseTransformPoint(liquid.TransformPoint({0, 1, 0})); };
    syringe.SetMedicine(0);
    EXPECT_NEAR(glm::length(plunger()), 0, 1e-3f);
    // Both ends are taken while nothing is injected, because the next SetMedicine moves the back
    // one.
    engine::vec3 tip = needleEnd(), back = backEnd();
    syringe.SetMedicine(0.75f);
    EXPECT_NEAR(glm::length(needleEnd() - tip), 0, 1e-3f);
    // With a liquid 4 long, 0.75 lowers the back end by 3 and leaves 1; the plunger must travel
    // the same 3.
    EXPECT_NEAR(backEnd().y, back.y - 0.75f * (back.y - tip.y), 1e-3f);
    EXPECT_NEAR(plunger().y, -0.75f * (back.y - tip.y), 1e-3f);
}

// --- The spray on a stump.

struct StumpWorld : InstrumentWorld {
    StumpWorld() : InstrumentWorld(10, 11, D::ArmLeft_Amputation) {
        patient = registry().patientBody->GetComponent<SetPatientPos>();
        stump = patient->amputationBlood->GetComponent<engine::ParticleSystem>();
        // No saw has cut here, so the bleeding is switched on by hand.
        stump->emission.enabled = true;
        playing().SetLoseHealthVal(40);
    }
    void SprayStump(engine::vec3 at, float seconds) {
        // The half rounds to the nearest frame, so a product just below a whole number loses none:
        // 4.5 seconds make 270 calls, one after each frame.
        for (int i = 0; i < int(seconds * 60 + 0.5f); i++) {
            Frames();
            Tool<Spray>().SetAmputationBlood(at);
        }
    }
    engine::Handle<SetPatientPos> patient;
    engine::Handle<engine::ParticleSystem> stump;
};

struct StumpCase {
    bool shopSpray;
    // Bleeding taken off the 40 that the world starts with: 25 are left after the shop's spray, 28
    // after the basic one.
    int removed;
};

class SprayingAStump : public ::testing::TestWithParam<StumpCase> {};

TEST_P(SprayingAStump, FiveSecondsWithinReachStopItOnceAndASprayTakenUpAgainStartsAfresh) {
    StumpWorld w;
    if (GetParam().shopSpray) w.data().SetToolEquipped(DataManager::ShopToolType::Spray);
    engine::vec3 cut = w.registry().amputationPos;
    w.Take("Spray");
    w.SprayStump(cut + engine::vec3(3, 0, 0), 1);  // 3.0 away: out of reach
    EXPECT_EQ(w.Tool<Spray>().ceof, 1);
    w.SprayStump(cut, 3);
    // The first spray's three seconds and the 4.5 to come would pass five together; that the stump
    // still bleeds shows that progress belongs to the spray, not to the stump.
    w.Take("Spray");
    w.SprayStump(cut, 4.5f);
    EXPECT_TRUE(w.stump->emission.enabled);
    EXPECT_NEAR(w.stump->emissionRate, 1, 0.1f);
    // This makes 5.1 seconds for the second spray. The few calls after the stop must not lower the
    // bleeding again.
    w.SprayStump(cut, 0.6f);
    EXPECT_FALSE(w.stump->emission.enabled);
    EXPECT_EQ(w.playing().LoseHealthVal(), 40 - GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Sprays, SprayingAStump, ::testing::Values(StumpCase{true, 15}, StumpCase{false, 12}));

}  // namespace
}  // namespace tests
