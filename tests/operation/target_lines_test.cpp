// Target lines: a case's line carried from the reference body onto the patient, the strips laid under a line, and
// the table of operate points.
#include <gtest/gtest.h>

#include "../body/wound_world.h"
#include "operation/patient_rect.h"
#include "operation/write_data.h"

namespace tests {
namespace {

using engine::vec3;
using Disease = DiseaseMgr::DiseaseType;

// A patient whose organ area is twice as wide and half as high as the reference body's, at some place.
class Rect : public engine::Component, public PatientRect {
public:
    std::vector<vec3> OrganRect() const override { return rect; }
    std::vector<vec3> rect{{0, 4.2f, 1}, {0, -1.6f, 3}, {1.8f, 2, 7}, {-1.8f, 2, 7}, {0, 1.7f, 9}};
};

struct Mapped {
    WoundWorld w;
    SelectTool* registry;
    explicit Mapped(Disease disease = Disease::Heart_Change) {
        auto tools = w.world.CreateObject("Tools");
        registry = tools->AddComponent<SelectTool>().get();
        registry->patientBody = w.world.CreateObject("patient1");
        registry->patientBody->transform().SetPosition({-11, 8.1f, 1.2f});
        registry->patientBody->transform().SetEulerAngles({270, 0, 0});
        registry->patientBody->AddComponent<Rect>();
        registry->GetOrganRect();
        DiseaseMgr::Instance->curDiseaseType = disease;
    }
    vec3 Local(vec3 world) const { return registry->patientBody->transform().InverseTransformPoint(world); }
};

TEST(PatientMapping, ReferencePointsLandScaledAboutThePatientsCentre) {
    Mapped m;
    const auto& p = m.registry->patientOrganRect;
    EXPECT_FLOAT_EQ(p[1].z, p[0].z);  // the rectangle lies in the plane of its top point
    auto at = [&](vec3 reference) { return m.Local(m.registry->TransformPointFromCom2Patient(reference)); };
    vec3 centre = at({0, 68.1f, 0});
    EXPECT_NEAR(glm::distance(centre, p[4]), 0, 1e-4f);
    EXPECT_NEAR(at({0, 69.1f, 0}).y - centre.y, glm::distance(p[0], p[4]) / 9.9f, 1e-4f);
    EXPECT_NEAR(centre.y - at({0, 67.1f, 0}).y, glm::distance(p[4], p[1]) / 13.1f, 1e-4f);
    EXPECT_NEAR(at({1, 68.1f, 0}).x - centre.x, glm::distance(p[2], p[3]) / 14.8f, 1e-4f);
    EXPECT_NEAR(glm::distance(at({1, 70, 0}), at({1, 70, 3})), 0, 1e-4f);  // the reference z has no say
}

TEST(PatientMapping, EachCasesLineIsShortenedToItsFirstStretchExceptTheBrains) {
    Mapped heart;
    vec3 s, e;
    heart.registry->GetTarAreaStartEndPos(s, e);
    vec3 start = heart.registry->TransformPointFromCom2Patient({-0.065f, 76.14f, 1});
    vec3 towards = heart.registry->TransformPointFromCom2Patient({-0.23087f, 71.48f, 1.7f});
    EXPECT_NEAR(glm::distance(s, start), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(e, s), 1.2f, 1e-4f);
    EXPECT_NEAR(glm::dot(engine::Normalized(e - s), engine::Normalized(towards - s)), 1, 1e-5f);
    Mapped brain(Disease::Brain_Change);
    brain.registry->GetTarAreaStartEndPos(s, e);
    EXPECT_NEAR(glm::distance(e, brain.registry->TransformPointFromCom2Patient({-1.14f, 89.614f, 4.084f})), 0, 1e-4f);
    Mapped lung(Disease::LungLeft_Excise);
    lung.registry->GetTarAreaStartEndPos(s, e);
    EXPECT_EQ(s, vec3(0));
    EXPECT_EQ(e, vec3(0));
}

// A line of n points gives 2n - 8 operate points: each but the last eight followed by its mirror image.
TEST(PatientMapping, TheTableMirrorsAllButTheLastEightPointsAndCopiesPoint21) {
    std::string ten, seventeen;
    for (int i = 0; i < 10; i++) ten += (i ? " " : "") + std::to_string(i + 1) + ",0,0";
    for (int i = 0; i < 17; i++) seventeen += (i ? " " : "") + std::to_string(i + 1) + ",2,0";
    {
        Mapped m;
        m.w.Write("tables/PatientOperatePos.txt", ten + "\n" + seventeen + "\n" + ten + "\n" + ten + "\n" + ten);
        m.registry->comPatientBody = m.w.world.CreateObject("Reference");
        m.registry->ParsePatientOperationPos(1);
        ASSERT_EQ(m.registry->comPatientPosList.size(), 12u);
        EXPECT_EQ(m.registry->comPatientPosList[1], vec3(-1, 0, 0));
        EXPECT_EQ(m.registry->comPatientPosList[4], vec3(3, 0, 0));
        ASSERT_EQ(m.registry->operatePosList.size(), 26u);
        EXPECT_EQ(m.registry->operatePosList[23], m.registry->operatePosList[21]);
        EXPECT_EQ(m.registry->operatePosList[25], m.registry->operatePosList[21]);
        m.registry->comPatientPosList.clear();
        m.registry->operatePosList.clear();
        m.registry->ParsePatientOperationPos(5);  // five lines: there is no line 5
        EXPECT_TRUE(m.registry->comPatientPosList.empty());
        EXPECT_TRUE(m.registry->operatePosList.empty());
    }
}

// The shipped table has a line for the reference body and for each of the twelve patients.
TEST(PatientMapping, TheShippedTableGivesEveryPatientItsOperatePoints) {
    Mapped m;
    m.registry->comPatientBody = m.w.world.CreateObject("Reference");
    for (int patient = 1; patient <= 12; patient++) {
        m.registry->comPatientPosList.clear();
        m.registry->operatePosList.clear();
        m.registry->ParsePatientOperationPos(patient);
        EXPECT_EQ(m.registry->comPatientPosList.size(), 26u) << patient;
        EXPECT_EQ(m.registry->operatePosList.size(), 26u) << patient;
    }
}

// The authoring line: the markers in the patient's own space, in order, unmirrored.
TEST(PatientMapping, TheAuthoringLineHoldsTheMarkersInThePatientsSpace) {
    WoundWorld w;
    auto patient = w.world.CreateObject("patient");
    patient->transform().SetPosition({-11, 8.1f, 1.2f});
    patient->transform().SetEulerAngles({270, 0, 0});
    std::vector<engine::Handle<engine::Object>> markers;
    for (vec3 local : {vec3(1.5f, 2, 0.5f), vec3(0, -1, 1)}) {
        markers.push_back(w.world.CreateObject("Ball"));
        markers.back()->transform().SetPosition(patient->transform().TransformPoint(local));
    }
    std::string line = WriteData::Line(*patient, markers);
    float x1, y1, z1, x2, y2, z2;
    ASSERT_EQ(std::sscanf(line.c_str(), "%f,%f,%f %f,%f,%f", &x1, &y1, &z1, &x2, &y2, &z2), 6) << line;
    EXPECT_NEAR(x1, 1.5f, 1e-4f);
    EXPECT_NEAR(y1, 2, 1e-4f);
    EXPECT_NEAR(z2, 1, 1e-4f);
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 1);
}

// A scripted incision's width grows with its length up to a cap; a target strip keeps the width it is given.
TEST(TargetStrip, ALineOnTheSkinGivesAStripOfItsWidthAtItsMiddle) {
    WoundWorld w;
    for (auto [length, half, isWound] : {std::tuple{3.0f, 0.3f, true}, {5.0f, 0.4f, true}, {5.0f, 0.2f, false}}) {
        auto holder = w.world.CreateObject("Strip")->AddComponent<engine::MeshFilter>();
        auto mesh = UIPlaying::DrawMesh(*holder, {0, 0, 0}, {length, 0, 0}, 0.2f, isWound, 1 << 12);
        ASSERT_GT(mesh->vertexCount(), 30);
        EXPECT_NEAR(glm::distance(mesh->vertices()[1], mesh->vertices()[0]), half, 0.025f) << length;  // of 0.2 steps
        EXPECT_FLOAT_EQ(mesh->uv()[1].x, isWound ? -0.8f : 0);
        EXPECT_NEAR(holder->transform().position().x, length / 2, 0.2f);
    }
    auto off = w.world.CreateObject("Off")->AddComponent<engine::MeshFilter>();
    EXPECT_EQ(UIPlaying::DrawMesh(*off, {50, 0, 0}, {53, 0, 0}, 0.2f, false, 1 << 12)->vertexCount(), 0);
    EXPECT_EQ(off->transform().position(), vec3(0));
}

// Slow devices get no target strips: neither the scalpel's nor level 1's stomach strip.
TEST(TargetStrip, ASlowDeviceGetsNoStrips) {
    for (bool slow : {false, true}) {
        OperationWorld w(1);
        w.world.device().systemMemoryMB = slow ? 300 : 4096;
        w.StartScreenOnly();
        EXPECT_EQ(bool(w.playing().stomachTarArea), !slow);
        auto registry = w.world.CreateObject("Tools")->AddComponent<SelectTool>();
        EXPECT_EQ(bool(registry->DrawKnifeTarArea()), !slow);
    }
}

}  // namespace
}  // namespace tests
