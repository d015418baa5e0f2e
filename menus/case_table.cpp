/*
 * Deals each level its disease and patient model from one fixed table, then fills in the patient's
 * sex, name and case texts. SelectDiseaseAndPatient writes the disease and model into DiseaseMgr;
 * GeneratePatientInfo reads that model back to choose the sex, so it has to run second. Both draw
 * from the generator passed in, so the order of the draws shapes the result, and both return
 * without effect when a manager they need is not alive.
 */
#include "menus/case_table.h"

#include <array>
#include <initializer_list>

#include "core/data_manager.h"
#include "core/text_table.h"
#include "platform/data/data_error.h"
#include "platform/scene/environment.h"

namespace {

using DiseaseType = DiseaseMgr::DiseaseType;

// How a row picks its disease: one case, a coin between two, or one of the four-way draws.
enum class Pick { One, Coin, Amputation, Lung };

// `levels` only refers to its numbers and does not own them. They last as long as kCases because
// the rows are brace-initialised in place at namespace scope; a row built inside a function must
// not outlive its scope.
struct CaseRow {
    std::initializer_list<int> levels;
    Pick pick;
    DiseaseType first, second;  // the case, or the coin's 1 and 0
    int model;                  // 0: a random model 11 or 12
};

using D = DiseaseType;
// Every level from -4 to 63 but -1 has exactly one row.
const std::array<CaseRow, 18> kCases{{
    {{-4, -3, -2, 0}, Pick::One, D::Heart_Change, D::Heart_Change, 1},
    {{1, 6, 7, 21}, Pick::One, D::ForeignBody, D::ForeignBody, 9},
    {{2}, Pick::One, D::Appendix_Excise, D::Appendix_Excise, 4},
    {{3, 28, 48, 61}, Pick::Amputation, D::ArmLeft_Amputation, D::ArmLeft_Amputation, 0},
    {{4, 11, 14, 34}, Pick::Lung, D::LungLeftMin_Cut, D::LungLeftMin_Cut, 7},
    {{5, 17, 44, 47}, Pick::Coin, D::AdrinalGlandRight_Excise, D::AdrinalGlandLeft_Excise, 7},
    {{8, 43, 52}, Pick::One, D::Appendix_Excise, D::Appendix_Excise, 8},
    {{9, 20, 31, 49}, Pick::Coin, D::LiverRight_Cut, D::LiverLeft_Cut, 5},
    {{10, 19, 24, 57}, Pick::One, D::Spleen_Excise, D::Spleen_Excise, 10},
    {{12, 30, 35}, Pick::One, D::Heart_Change, D::Heart_Change, 3},
    {{13, 26, 50, 55}, Pick::Coin, D::KidneyRight_Excise, D::KidneyLeft_Excise, 5},
    {{15, 29, 36, 45}, Pick::One, D::Stomach_Change, D::Stomach_Change, 4},
    {{16, 23, 32, 41}, Pick::One, D::Pancreas_Excise, D::Pancreas_Excise, 6},
    {{18, 25, 40, 59}, Pick::One, D::Liver_Change, D::Liver_Change, 8},
    {{22, 39, 54, 56}, Pick::Coin, D::KidneyLeft_Change, D::KidneyRight_Change, 7},
    {{27, 33, 53, 58}, Pick::One, D::GallBladder_Excise, D::GallBladder_Excise, 7},
    {{37, 46, 62, 63}, Pick::One, D::Brain_Change, D::Brain_Change, 2},
    {{38, 42, 51, 60}, Pick::One, D::Dachang_ForeignBody, D::Dachang_ForeignBody, 4},
}};

// Null for a level without a row, such as -1 or 64; callers have to test for it.
const CaseRow* RowOf(int level) {
    for (const CaseRow& row : kCases) {
        for (int l : row.levels) {
            if (l == level) return &row;
        }
    }
    return nullptr;
}

// Amputation and Lung rows ignore `first` and `second` here and draw from their own lists.
DiseaseType PickOf(const CaseRow& row, engine::Random& random) {
    switch (row.pick) {
        case Pick::One: return row.first;
        case Pick::Coin: return random.Range(0, 2) == 1 ? row.first : row.second;
        case Pick::Amputation: return CaseTable::SelectAmputationType(random);
        case Pick::Lung: return CaseTable::SelectLungOperationType(random);
    }
    return row.first;
}

// A line of a text table, or a fault naming the table and the line that is missing.
std::string LineOf(std::string_view table, int index) {
    auto lines = TextTable::Lines(table);
    if (index < 0 || size_t(index) >= lines.size()) {
        throw engine::DataError(TextTable::FileOf(table), index + 1,
                                "a line for text index " + std::to_string(index) + ", past the table's " +
                                    std::to_string(lines.size()) + " lines");
    }
    return lines[size_t(index)];
}

std::string RandomLine(std::string_view table, engine::Random& random) {
    auto lines = TextTable::Lines(table);
    return lines[size_t(random.Range(0, int(lines.size())))];
}

}  // namespace

int CaseTable::LevelType(int level) {
    if (level < 0) return 0;
    // Rescues must be answered before the position is computed, because TypePosition is unique
    // only among the other slots: levels 3 and 4 both give 3, so a rescue would read the type of
    // the slot after it.
    if (IsBattlefield(level)) return 4;
    int position = TypePosition(level);
    DataManager* data = DataManager::Instance.ifAlive();
    if (!data || position >= DataManager::LevelTypeCount) return 0;
    return data->levelTypeList[size_t(position)];
}

// The training operations and the CT training, which all change patient 1's heart, share the first line; the level
// that no slot holds takes line 34. Rescues follow the slots.
int CaseTable::TextLineIndex(int level) {
    if (level == -4 || level == -3 || level == -2) return 0;
    if (level < 0) return 34;
    if (IsBattlefield(level)) return level / 4 + 48;
    return TypePosition(level);
}

void CaseTable::SelectDiseaseAndPatient(int level, engine::Random& random) {
    DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive();
    if (!disease) return;
    // Drawn even when the row below replaces it, so every level uses up this draw first. Without a
    // row the model stays and the current disease is left as it was.
    disease->patientIndex = random.Range(1, 11);
    const CaseRow* row = RowOf(level);
    if (!row) return;
    disease->curDiseaseType = PickOf(*row, random);
    disease->patientIndex = row->model != 0 ? row->model : random.Range(11, 13);
}

bool CaseTable::CanDeal(int level, DiseaseType type) {
    const CaseRow* row = RowOf(level);
    if (!row) return false;
    switch (row->pick) {
        case Pick::One: return type == row->first;
        case Pick::Coin: return type == row->first || type == row->second;
        // Compares by enum order, both ends included, so a type declared between these two would
        // count as dealable as well.
        case Pick::Amputation: return type >= D::ArmLeft_Amputation && type <= D::LegRight_Amputation;
        case Pick::Lung: return type >= D::LungLeftMin_Cut && type <= D::LungRightMax_Cut;
    }
    return false;
}

// 3 and 4 both give the right leg.
CaseTable::DiseaseType CaseTable::SelectAmputationType(engine::Random& random) {
    // The doubled entry gives the right leg two chances in five and each other limb one in five.
    static constexpr std::array<D, 5> kPicks{D::ArmLeft_Amputation, D::ArmRight_Amputation, D::LegLeft_Amputation,
                                             D::LegRight_Amputation, D::LegRight_Amputation};
    return kPicks[size_t(random.Range(0, 5))];
}

CaseTable::DiseaseType CaseTable::SelectLungOperationType(engine::Random& random) {
    static constexpr std::array<D, 4> kPicks{D::LungLeftMin_Cut, D::LungRightMin_Cut, D::LungLeftMax_Cut,
                                             D::LungRightMax_Cut};
    return kPicks[size_t(random.Range(0, 4))];
}

void CaseTable::GeneratePatientInfo(int level, engine::Random& random) {
    DataManager* data = DataManager::Instance.ifAlive();
    DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive();
    if (!data || !disease) return;
    // Odd models are male and even ones female: model 7 gives "Male", model 4 "Female".
    bool isMale = disease->patientIndex % 2 != 0;
    data->patientSex = isMale ? "Male" : "Female";
    data->patientName = GeneratePatientName(isMale, random);
    int line = TextLineIndex(level);
    data->descriptionStr = GetDiseaseDescription(line);
    data->operationStr = GetOperationStr(line);
}

// The family name is drawn first.
std::string CaseTable::GeneratePatientName(bool isMale, engine::Random& random) {
    // A statement of its own fixes the order of the two draws; C++ does not specify which operand
    // of + is evaluated first. The given name still comes first in the result.
    std::string family = RandomLine("FamilyName", random);
    return RandomLine(isMale ? "ManName" : "WomanName", random) + " " + family;
}

std::string CaseTable::GetDiseaseDescription(int strIndex) { return LineOf("DiseaseDescription", strIndex); }
std::string CaseTable::GetOperationStr(int strIndex) { return LineOf("Operation", strIndex); }
