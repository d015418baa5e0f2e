// The patient card on the case sheet: the treatment line that the scene and the CT diagnosis allow, and the limb
// word of an amputation.
#include <gtest/gtest.h>

#include "operation/set_patient_info.h"
#include "operation_world.h"
#include "platform/ui/label.h"

namespace tests {
namespace {

using S = OperationCamMov::ScenceName;

// One row of the table below. ctFinished and ctWon go unchanged into finishCTGame and winCTGame,
// and treatment is the exact line expected back: either the case's own text or one of
// SetPatientInfo's messages.
struct CardCase {
    S scene;
    int level;
    bool ctFinished, ctWon;
    const char* treatment;
};

class PatientCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(PatientCard, TheTreatmentLineFollowsTheSceneAndTheCTDiagnosis) {
    const CardCase& c = GetParam();
    OperationWorld w(c.level);
    w.Camera(c.scene);
    w.Frames();
    w.data().operationStr = "Take the spleen out.";
    w.data().finishCTGame = c.ctFinished;
    w.data().winCTGame = c.ctWon;
    EXPECT_EQ(SetPatientInfo::OperationText(), c.treatment);
}

// At level 10 in the Normal scene the case's own text needs both flags: unfinished gives LackOfCT,
// finished but lost gives FailedCT. Level -3 shows the text with both flags false. The two
// Ambulance rows differ in level alone, 7 against 15, so the level decides there. The Elevator row
// expects LackOfCT although both flags are true.
INSTANTIATE_TEST_SUITE_P(Scenes, PatientCard,
                         ::testing::Values(CardCase{S::Normal, 10, true, true, "Take the spleen out."},
                                           CardCase{S::Normal, 10, false, false, SetPatientInfo::LackOfCT},
                                           CardCase{S::Normal, 10, true, false, SetPatientInfo::FailedCT},
                                           CardCase{S::Normal, -3, false, false, "Take the spleen out."},
                                           CardCase{S::Ambulance, 7, false, false, "Take the spleen out."},
                                           CardCase{S::Ambulance, 15, false, false, SetPatientInfo::AsShownInCT},
                                           CardCase{S::Elevator, 25, true, true, SetPatientInfo::LackOfCT}));

TEST(PatientCardText, AnAmputationNamesItsLimbInBothLines) {
    OperationWorld w(3);
    DiseaseMgr::Instance->curDiseaseType = DiseaseMgr::DiseaseType::ArmRight_Amputation;
    w.data().descriptionStr = "The # is crushed.";
    // This line has two marks, the description one. The first becomes "arm" and the second must
    // stay as "#", so the replacement is done once per line.
    w.data().operationStr = "Take the # off below the #.";
    w.data().finishCTGame = w.data().winCTGame = true;
    auto card = w.world.CreateObject("Card");
    auto description = w.world.CreateObject("Description", card)->AddComponent<engine::Label>();
    auto treatment = w.world.CreateObject("Treatment", card)->AddComponent<engine::Label>();
    auto info = card->AddComponent<SetPatientInfo>();
    info->descriptionLabel = description;
    info->operationLabel = treatment;
    info->SetLabel();
    EXPECT_EQ(description->text(), "The arm is crushed.");
    EXPECT_EQ(treatment->text(), "Take the arm off below the #.");
}

}  // namespace
}  // namespace tests
