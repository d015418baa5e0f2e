// The spawned patient's pose and blinking, and the patient card's texts.
#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "body/set_patient_info.h"
#include "body/set_patient_pos.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/label.h"

namespace tests {
namespace {

using Scence = OperationCamMov::ScenceName;
using Case = DiseaseMgr::DiseaseType;

// Builds a patient with an open and a closed eyelid object under a camera set to the wanted scene,
// then steps the world frame by frame. The tests read blinking from whether the closed lid is
// active, and the pose from the body's position. The card tests share the world and screen but
// make no body.
class Patient : public ::testing::Test {
public:
    void SetUp() override {
        w.StartScreenOnly();
        // With the timer stopped, health stays at the value a test sets, which matters right at
        // the blink limit.
        w.playing().PauseTimer();
    }
    SetPatientPos& Body(Scence scene) {
        w.world.CreateObject("Dive")->AddComponent<FakeCamera>()->curScence = scene;
        auto body = w.world.CreateObject("patient1");
        auto pos = body->AddComponent<SetPatientPos>();
        // The two poses differ in every coordinate of the place, so the position alone tells which
        // one was taken.
        pos->normalOperationPos = {{-11, 8.1f, 1.2f}, {270, 0, 0}};
        pos->ctRoomPos = {{5, 5.6f, 3}, {270, 90, 0}};
        w.world.CreateObject("Head", body)->AddComponent<engine::MeshRenderer>();
        w.world.CreateObject("EyelidLeft", body);
        closedLid = w.world.CreateObject("EyelidLeftClosed", body);
        return *pos;
    }
    // How many times the eyes close in `seconds`, and whether they are closed at the end.
    std::pair<int, bool> Watch(float seconds) {
        int closings = 0;
        bool closed = closedLid->activeSelf();
        for (int i = 0; i < int(seconds * 60); i++) {
            w.Frames(1);
            // Counts only the change from open to closed: a lid that stays shut over many frames
            // is one closing, and one already shut at the start is none.
            if (closedLid->activeSelf() && !closed) closings++;
            closed = closedLid->activeSelf();
        }
        return {closings, closed};
    }

    OperationWorld w{10};
    engine::Handle<engine::Object> closedLid;
};

TEST_F(Patient, BlinksWhileHealthIsAtLeast1333AndThenKeepsItsEyesClosed) {
    SetPatientPos& body = Body(Scence::Normal);
    w.playing().SetCurHalth(SetPatientPos::BlinkHealth);
    EXPECT_GE(Watch(12).first, 2);
    w.playing().SetCurHalth(SetPatientPos::BlinkHealth - 1);
    auto [closings, closed] = Watch(6);
    // The eyes may be open when health drops, so one last closing is allowed.
    EXPECT_LE(closings, 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(body.transform().position(), engine::vec3(-11, 8.1f, 1.2f));
}

TEST_F(Patient, InTheCTRoomItLiesOnTheBedWithItsEyesClosed) {
    SetPatientPos& body = Body(Scence::CTRoom);
    auto [closings, closed] = Watch(6);
    EXPECT_TRUE(closed);
    EXPECT_EQ(body.transform().position(), engine::vec3(5, 5.6f, 3));
}

struct Card {
    Scence scene;
    int level;
    bool finished, won;
    const char* operation;
};

// Each row needs its own camera, so the test makes one directly instead of calling Body.
class PatientCard : public Patient, public ::testing::WithParamInterface<Card> {};

TEST_P(PatientCard, SaysWhatToOperateOnlyWhenTheScanOrTheLevelAllows) {
    const Card& c = GetParam();
    w.world.CreateObject("Dive")->AddComponent<FakeCamera>()->curScence = c.scene;
    w.data().curLevelIndex = c.level;
    w.data().finishCTGame = c.finished;
    w.data().winCTGame = c.won;
    w.data().operationStr = "Cut off the #.";
    EXPECT_EQ(SetPatientInfo::OperationText(), c.operation);
}

// The same level 12 gives three answers: the operation after a won scan, a lack of one when
// unfinished, a failure when finished but lost. Level -4 needs no scan in the operating room. In
// the ambulance level 7 names the operation and 15 points to the scan, while the elevator reports
// a lack even after a win.
INSTANTIATE_TEST_SUITE_P(Scenes, PatientCard,
                         ::testing::Values(Card{Scence::Normal, 12, true, true, "Cut off the #."},
                                           Card{Scence::Normal, 12, false, false, SetPatientInfo::LackOfCT},
                                           Card{Scence::CTRoom, 12, true, false, SetPatientInfo::FailedCT},
                                           Card{Scence::Normal, -4, false, false, "Cut off the #."},
                                           Card{Scence::Ambulance, 7, false, false, "Cut off the #."},
                                           Card{Scence::Ambulance, 15, false, false, SetPatientInfo::AsShownInCT},
                                           Card{Scence::Elevator, 25, true, true, SetPatientInfo::LackOfCT}));

TEST_F(Patient, AnAmputationCardNamesTheLimb) {
    DiseaseMgr::Instance->curDiseaseType = Case::ArmLeft_Amputation;
    // Two placeholders in the description show that only the first is replaced; the second must
    // come through as it is.
    w.data().descriptionStr = "Remove the # now, the # is lost";
    w.data().operationStr = "Saw off the #";
    w.data().winCTGame = w.data().finishCTGame = true;
    auto card = w.world.CreateObject("Card");
    auto description = w.world.CreateObject("Description", card)->AddComponent<engine::Label>();
    auto operation = w.world.CreateObject("Operation", card)->AddComponent<engine::Label>();
    auto info = card->AddComponent<SetPatientInfo>();
    info->descriptionLabel = description;
    info->operationLabel = operation;
    w.Frames(1);
    EXPECT_EQ(description->text(), "Remove the arm now, the # is lost");
    EXPECT_EQ(operation->text(), "Saw off the arm");
}

}  // namespace
}  // namespace tests
