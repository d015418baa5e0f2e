// The saws: a limb of an amputation case comes off after enough sawing at the cut, and each saw pays one cost.
#include "tools/saw.h"

#include <gtest/gtest.h>

#include "body/body_layers.h"
#include "body/set_patient_pos.h"
#include "instrument_world.h"
#include "operation/expert_link.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "tools/elec_saw.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;

struct SawWorld : InstrumentWorld {
    explicit SawWorld(D disease = D::ArmLeft_Amputation, int patient = 11) : InstrumentWorld(10, patient, disease) {
        data().SetToolNum(DataManager::ShopToolType::ElecSaw, 3);
        patient_ = registry().patientBody->GetComponent<SetPatientPos>();
    }
    SetPatientPos& patient() { return *patient_; }
    engine::vec2 OverCut() {
        engine::vec3 s = mainCamera().WorldToScreenPoint(registry().amputationPos);
        return {s.x, s.y};
    }
    bool StumpBleeds() {
        auto blood = patient().amputationBlood->GetComponent<engine::ParticleSystem>();
        return blood->emission.enabled && blood->isPlaying();
    }
    bool LimbOff() { return patient().sickBody && patient().sickBody->layer() == Layer::Throw; }
    engine::Handle<SetPatientPos> patient_;
};

TEST(Amputation, ThePatientOfAnArmCaseMarksTheCutAndShowsTheDiseasedLimb) {
    SawWorld w;
    SetPatientPos& p = w.patient();
    ASSERT_TRUE(p.sickBody && p.sickBodyPart && p.amputationBlood);
    EXPECT_EQ(p.sickBody->name(), "ArmLeft");
    EXPECT_EQ(p.sickBodyPart->name(), "BodyLeft");
    EXPECT_EQ(w.registry().amputationPos, p.amputationBlood->transform().position());
    auto look = [&](const std::string& name) {
        return w.registry().patientBody->transform().Find(name)->GetComponent<engine::MeshFilter>()->sharedMesh;
    };
    EXPECT_EQ(look("ArmLeft"), look("ArmLeftDiseased"));
    EXPECT_FALSE(w.StumpBleeds());
}

// Four seconds of one touch at the cut; the limb lifts off in its severed look and floats down slowly.
TEST(HandSaw, FourSecondsAtTheCutTakeTheLimbOffAndPayTheRightCostOnce) {
    SawWorld w;
    w.Press(w.OverCut());
    w.Take("Saw");
    w.Seconds(3.9f);
    EXPECT_FALSE(w.LimbOff());
    float armY = w.patient().sickBody->transform().position().y;
    w.Seconds(0.2f);
    ASSERT_TRUE(w.LimbOff());
    EXPECT_TRUE(w.StumpBleeds());
    EXPECT_TRUE(w.data().isKeyStepFinish());
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 300);
    EXPECT_EQ(w.playing().LoseHealthVal(), 15);
    engine::Object& limb = *w.patient().sickBody;
    auto body = limb.GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->drag, 100);
    EXPECT_EQ(limb.GetComponent<engine::MeshFilter>()->sharedMesh,
              w.registry().patientBody->transform().Find("ArmLeftCut")->GetComponent<engine::MeshFilter>()->sharedMesh);
    EXPECT_GT(limb.transform().position().y, armY + 0.9f);
    w.Seconds(2);
    EXPECT_GT(limb.transform().position().y, armY + 0.6f);  // drifting down, not dropping
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 300);
}

TEST(HandSaw, LiftingTheFingerStartsTheFourSecondsAgain) {
    SawWorld w;
    w.Press(w.OverCut());
    w.Take("Saw");
    w.Seconds(3);
    w.Lift(w.OverCut());
    w.Press(w.OverCut());
    w.Seconds(3);
    EXPECT_FALSE(w.LimbOff());
    w.Seconds(1.1f);
    EXPECT_TRUE(w.LimbOff());
}

// A saw that first touches the skin far from the cut pays the wrong cost and nothing more, even for the cut.
TEST(HandSaw, TouchingTheSkinFarFromTheCutCostsOnceForThatSaw) {
    SawWorld w;
    w.Press({240, 420});  // the chest
    w.Take("Saw");
    w.Seconds(1);
    w.Lift({240, 420});
    w.Press(w.OverCut());
    w.Seconds(4.2f);
    EXPECT_TRUE(w.LimbOff());
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 300);
    EXPECT_EQ(w.playing().LoseHealthVal(), 20);
}

TEST(HandSaw, InACaseWithoutAnAmputationNothingComesOff) {
    SawWorld w(D::Heart_Change, 1);
    w.Press({240, 420});
    w.Take("Saw");
    w.Seconds(5);
    EXPECT_FALSE(w.data().isKeyStepFinish());
    EXPECT_EQ(w.playing().LoseHealthVal(), 20);  // the skin far from any cut
}

// Stands in for the expert and counts the steps that it is told are done.
class CountingExpert : public engine::Component, public ExpertLink {
public:
    void Awake() override { Register(*this, *this); }
    void ExpertOptFinish() override { finished++; }
    bool IsWorking() const override { return true; }
    int finished = 0;
};

TEST(HandSaw, DrivenByTheExpertItCutsFourSecondsAfterItStartsAndEndsTheExpertsStep) {
    SawWorld w;
    auto expert = w.world.CreateObject("Expert")->AddComponent<CountingExpert>();
    w.Take("Saw");
    w.Tool<Saw>().force = true;
    w.Seconds(3.95f);
    EXPECT_FALSE(w.LimbOff());
    w.Seconds(0.1f);
    EXPECT_TRUE(w.LimbOff());
    EXPECT_EQ(w.playing().LoseHealthVal(), 15);
    w.Seconds(1);
    EXPECT_EQ(expert->finished, 1);
}

TEST(HandSaw, ANewSawAtTheCutWhileTheLimbIsStillThereStartsTheStumpBleedingAgain) {
    SawWorld w;
    w.Take("Saw");
    w.Tool<Saw>().force = true;
    w.Seconds(4.1f);
    w.patient().amputationBlood->GetComponent<engine::ParticleSystem>()->emission.enabled = false;
    w.Take("Saw");
    w.Tool<Saw>().force = true;
    w.Seconds(4.1f);
    EXPECT_TRUE(w.StumpBleeds());
    EXPECT_EQ(w.playing().LoseHealthVal(), 30);  // each saw pays its own cost
}

// The power saw follows the finger: its disc must stay on the skin at the cut for two and a half seconds.
TEST(PowerSaw, TwoAndAHalfSecondsOnTheSkinAtTheCutTakeTheLimbOff) {
    SawWorld w;
    engine::vec2 finger = InstrumentWorld::FingerFor(w.mainCamera().WorldToScreenPoint(w.registry().amputationPos));
    w.Press(finger);
    w.Take("zhuanlun1");
    w.Seconds(2.4f);
    EXPECT_FALSE(w.LimbOff());
    w.Seconds(0.2f);
    EXPECT_TRUE(w.LimbOff());
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 200);
    EXPECT_EQ(w.playing().LoseHealthVal(), 5);
}

// Its disc on the chest pays its own wrong cost once; the same saw at the cut then takes the limb off for nothing.
TEST(PowerSaw, OnTheSkinAwayFromTheCutItPaysItsWrongCostOnceAndThenCutsForNothing) {
    SawWorld w;
    w.Press({240, 420});  // the chest
    w.Take("zhuanlun1");
    w.Seconds(2.6f);
    EXPECT_FALSE(w.LimbOff());
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 200);
    EXPECT_EQ(w.playing().LoseHealthVal(), 10);
    w.Lift({240, 420});
    engine::vec2 finger = InstrumentWorld::FingerFor(w.mainCamera().WorldToScreenPoint(w.registry().amputationPos));
    w.Press(finger);
    w.Seconds(2.6f);
    EXPECT_TRUE(w.LimbOff());
    EXPECT_EQ(w.playing().CurHalth(), 4000 - 200);
    EXPECT_EQ(w.playing().LoseHealthVal(), 10);
}

}  // namespace
}  // namespace tests
