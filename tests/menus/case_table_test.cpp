/*
 * Checks how a level number becomes a case, a patient model and the patient's texts. The fixture
 * starts the services on a fresh world for each test, then the tests call CaseTable with that
 * world's random source. Dealing leaves its result in the DiseaseMgr singleton, and
 * GeneratePatientInfo reads the model from there and fills DataManager, so a model has to be in
 * place before texts are generated. The remaining tests query the level lookups directly and
 * compare the text tables with the indices that may reach them.
 */
#include "menus/case_table.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/text_table.h"
#include "platform/data/data_error.h"
#include "tests/core/core_world.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;

class CaseTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.StartServices();
        w.Frames();
    }
    DiseaseMgr& disease() { return *DiseaseMgr::Instance; }
    void Deal(int level) { CaseTable::SelectDiseaseAndPatient(level, w.world.random()); }
    CoreWorld w;
};

// A sample of rows with one case and one model, each checked at several levels of the row.
TEST_F(CaseTableTest, FixedRowsDealTheirCaseOnTheirModel) {
    struct Row {
        int level;
        D disease;
        int model;
    } rows[] = {{-4, D::Heart_Change, 1},       {-3, D::Heart_Change, 1},    {0, D::Heart_Change, 1},
                {1, D::ForeignBody, 9},         {21, D::ForeignBody, 9},     {2, D::Appendix_Excise, 4},
                {52, D::Appendix_Excise, 8},    {57, D::Spleen_Excise, 10},  {35, D::Heart_Change, 3},
                {36, D::Stomach_Change, 4},     {41, D::Pancreas_Excise, 6}, {59, D::Liver_Change, 8},
                {58, D::GallBladder_Excise, 7}, {63, D::Brain_Change, 2},    {60, D::Dachang_ForeignBody, 4}};
    for (auto [level, type, model] : rows) {
        // The rows share one world, so a deal has to overwrite both fields that the row before it
        // left in the singleton.
        Deal(level);
        EXPECT_EQ(disease().curDiseaseType, type) << level;
        EXPECT_EQ(disease().patientIndex, model) << level;
    }
}

// The draws stay within their rows over many starts, and every variant turns up.
TEST_F(CaseTableTest, DrawnRowsStayWithinTheirVariants) {
    std::set<D> amputations, lungs, kidneys;
    // The sets below must match exactly: a variant outside the row fails, and so does one that
    // never came up. The many rounds make a miss by mere chance negligible.
    for (int i = 0; i < 200; i++) {
        Deal(3);
        amputations.insert(disease().curDiseaseType);
        EXPECT_TRUE(disease().patientIndex == 11 || disease().patientIndex == 12);
        Deal(34);
        lungs.insert(disease().curDiseaseType);
        EXPECT_EQ(disease().patientIndex, 7);
        Deal(22);
        kidneys.insert(disease().curDiseaseType);
    }
    EXPECT_EQ(amputations,
              (std::set{D::ArmLeft_Amputation, D::ArmRight_Amputation, D::LegLeft_Amputation, D::LegRight_Amputation}));
    EXPECT_EQ(lungs, (std::set{D::LungLeftMin_Cut, D::LungRightMin_Cut, D::LungLeftMax_Cut, D::LungRightMax_Cut}));
    EXPECT_EQ(kidneys, (std::set{D::KidneyLeft_Change, D::KidneyRight_Change}));
}

TEST_F(CaseTableTest, LevelMinusOneKeepsTheCaseAndDrawsAModel) {
    // Set beforehand, since level -1 deals no case of its own and must leave this one untouched.
    disease().curDiseaseType = D::Spleen_Excise;
    Deal(-1);
    EXPECT_EQ(disease().curDiseaseType, D::Spleen_Excise);
    EXPECT_GE(disease().patientIndex, 1);
    EXPECT_LE(disease().patientIndex, 10);
}

// Sides and kinds count separately: level 4 can deal LungRightMax_Cut but not LungLeft_Excise.
// Level -1 answers false even for a case that other levels deal.
TEST_F(CaseTableTest, ALevelCanDealTheCasesOfItsDrawsAndNoOthers) {
    struct Case {
        int level;
        D disease;
        bool dealt;
    } cases[] = {{0, D::Heart_Change, true},     {0, D::Liver_Change, false},       {9, D::LiverLeft_Cut, true},
                 {9, D::LiverRight_Cut, true},   {9, D::LungLeftMin_Cut, false},    {4, D::LungRightMax_Cut, true},
                 {4, D::LungLeft_Excise, false}, {3, D::LegRight_Amputation, true}, {3, D::Heart_Change, false},
                 {-1, D::Heart_Change, false},   {64, D::Brain_Change, false}};
    for (auto [level, type, dealt] : cases) EXPECT_EQ(CaseTable::CanDeal(level, type), dealt) << level;
}

TEST_F(CaseTableTest, TextLinesFollowTheSlotsAndTheRescues) {
    for (auto [level, line] :
         {std::pair{-4, 0}, {-3, 0}, {-2, 0}, {-1, 34}, {0, 0}, {2, 2}, {4, 3}, {3, 48}, {63, 63}, {62, 47}}) {
        EXPECT_EQ(CaseTable::TextLineIndex(level), line) << level;
    }
}

TEST_F(CaseTableTest, PatientTextsComeFromTheTablesBySexAndLevel) {
    DataManager& data = w.data();
    for (int model : {9, 4}) {
        // The model's parity decides the sex: 9 is odd and gives a male, 4 is even and gives a
        // female.
        disease().patientIndex = model;
        CaseTable::GeneratePatientInfo(7, w.world.random());
        bool male = model % 2 == 1;
        EXPECT_EQ(data.patientSex, male ? "Male" : "Female");
        // The first name is what stands before the first space, so it can be looked up in the list
        // for that sex.
        auto first = data.patientName.substr(0, data.patientName.find(' '));
        auto names = TextTable::Lines(male ? "ManName" : "WomanName");
        EXPECT_NE(std::find(names.begin(), names.end(), first), names.end()) << data.patientName;
        // Level 7 reads index 49 in both tables, so description and operation stay paired.
        EXPECT_EQ(data.descriptionStr, TextTable::Lines("DiseaseDescription")[49]);
        EXPECT_EQ(data.operationStr, TextTable::Lines("Operation")[49]);
    }
}

// The case tables hold a line for every text index, and an index past them names the table and the line.
TEST_F(CaseTableTest, EveryTextIndexHasItsLinesAndOneBeyondIsAFault) {
    EXPECT_EQ(TextTable::Lines("DiseaseDescription").size(), size_t(CaseTable::TextLines));
    EXPECT_EQ(TextTable::Lines("Operation").size(), size_t(CaseTable::TextLines));
    try {
        CaseTable::GetOperationStr(64);
        FAIL() << "no fault";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.file(), "tables/Operation.txt");
        EXPECT_EQ(e.line(), 65);
    }
}

}  // namespace
}  // namespace tests
