// The written case tables against the slots that deal them: each line fits the case and the patient of every slot
// that shows it, reads the same whichever side or variant the slot draws, and fits the patient card unshrunk.
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/text_table.h"
#include "menus/case_table.h"
#include "platform/data/templates.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "playtest/surgeon/plan.h"
#include "tests/core/core_world.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;

// The word that a case's texts must name: its organ, the foreign bodies, or the limb's "#".
std::string WordOf(D type) {
    switch (type) {
        case D::Heart_Change: return "heart";
        case D::KidneyLeft_Change:
        case D::KidneyRight_Change:
        case D::KidneyLeft_Excise:
        case D::KidneyRight_Excise: return "kidney";
        case D::Brain_Change: return "brain";
        case D::Liver_Change:
        case D::LiverLeft_Cut:
        case D::LiverRight_Cut: return "liver";
        case D::Stomach_Change: return "stomach";
        case D::Appendix_Excise: return "append";  // appendix, appendicitis
        case D::AdrinalGlandLeft_Excise:
        case D::AdrinalGlandRight_Excise: return "gland";
        case D::GallBladder_Excise: return "gallbladder";
        case D::Pancreas_Excise: return "pancreas";
        case D::LungLeft_Excise:
        case D::LungRight_Excise:
        case D::LungLeftMin_Cut:
        case D::LungLeftMax_Cut:
        case D::LungRightMin_Cut:
        case D::LungRightMax_Cut: return "lung";
        case D::Spleen_Excise: return "spleen";
        case D::ArmLeft_Amputation:
        case D::ArmRight_Amputation:
        case D::LegLeft_Amputation:
        case D::LegRight_Amputation: return "#";
        case D::ForeignBody: return "ring";
        case D::Dachang_ForeignBody: return "bowel";
    }
    return "?";
}

bool IsAmputation(D type) { return WordOf(type) == "#"; }

bool Has(const std::string& text, const char* pattern) {
    return std::regex_search(text, std::regex(pattern, std::regex::icase));
}

class CaseTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.StartServices();
        w.Frames();
    }
    CoreWorld w;
    std::vector<std::string> descriptions = TextTable::Lines("DiseaseDescription");
    std::vector<std::string> operations = TextTable::Lines("Operation");
};

// Every slot's description names its case, both texts speak of the patient as the slot's model is, and no line takes a
// side, since a slot's coin draws either. A slot is dealt many times, so that each of its variants is seen.
TEST_F(CaseTextsTest, EverySlotsLineFitsEachCaseAndPatientItDeals) {
    for (int level = -4; level < CaseTable::TextLines; level++) {
        if (level == -1) continue;  // no slot holds it
        int line = CaseTable::TextLineIndex(level);
        const std::string& text = descriptions[size_t(line)] + " / " + operations[size_t(line)];
        SCOPED_TRACE("level " + std::to_string(level) + ", line " + std::to_string(line + 1) + ": " + text);
        EXPECT_FALSE(Has(text, R"(\b(the|his|her|its|a)\s+(left|right)\b|\b(left|right)[- ](side|hand)\b)"));
        for (int deal = 0; deal < 12; deal++) {
            CaseTable::SelectDiseaseAndPatient(level, w.world.random());
            D type = DiseaseMgr::Instance->curDiseaseType;
            bool male = DiseaseMgr::Instance->patientIndex % 2 == 1;
            EXPECT_NE(descriptions[size_t(line)].find(WordOf(type)), std::string::npos) << WordOf(type);
            if (IsAmputation(type)) {
                EXPECT_FALSE(Has(text, R"(\b(he|him|his|she|her|hers)\b)"));
            } else {
                EXPECT_FALSE(Has(text, male ? R"(\b(she|her|hers)\b)" : R"(\b(he|him|his)\b)"));
            }
        }
    }
}

// The card names the limb at the first "#" of each text and shows any other one as it stands.
TEST_F(CaseTextsTest, TextsAreAllDifferentAndOnlyAmputationsHoldOneMark) {
    std::set<std::string> distinct(descriptions.begin(), descriptions.end());
    EXPECT_EQ(distinct.size(), descriptions.size());
    distinct = std::set<std::string>(operations.begin(), operations.end());
    EXPECT_EQ(distinct.size(), operations.size());
    std::map<int, bool> amputationLines;
    for (int level = 0; level < CaseTable::TextLines; level++) {
        CaseTable::SelectDiseaseAndPatient(level, w.world.random());
        amputationLines[CaseTable::TextLineIndex(level)] = IsAmputation(DiseaseMgr::Instance->curDiseaseType);
    }
    for (auto [line, amputation] : amputationLines) {
        for (const std::string& text : {descriptions[size_t(line)], operations[size_t(line)]}) {
            EXPECT_EQ(std::count(text.begin(), text.end(), '#'), amputation ? 1 : 0)
                << "line " << line + 1 << ": " << text;
        }
    }
}

// The patient card's labels shrink a text that does not fit; every case text fits at the size they were drawn for,
// and the symptoms in the two lines that leave the film clear.
TEST_F(CaseTextsTest, EveryTextFitsThePatientCardUnshrunk) {
    auto sheet = engine::Templates::Instantiate("Operation/CaseSheet", w.world);
    auto label = [&](const char* path) { return sheet->transform().Find(path)->GetComponent<engine::Label>(); };
    auto symptoms = label("Sheet/Profile/Symptoms"), treatment = label("Sheet/Profile/Treatment/Text");
    for (size_t line = 0; line < descriptions.size(); line++) {
        for (const char* limb : {"arm", "leg"}) {
            for (auto [text, shown] :
                 {std::pair{descriptions[line], symptoms}, std::pair{operations[line], treatment}}) {
                std::string filled =
                    std::regex_replace(text, std::regex("#"), limb, std::regex_constants::format_first_only);
                shown->SetText(filled);
                EXPECT_EQ(shown->finalFontSize(), float(shown->fontSize())) << "line " << line + 1 << ": " << filled;
                size_t lines = shown == symptoms ? 2 : 3;
                EXPECT_LE(shown->layout().lines.size(), lines) << "line " << line + 1 << ": " << filled;
            }
        }
    }
}

// A slot's operation line tells the player the instruments that its case really takes: the hammer on the ribs, the
// laser, the hand saw, and a replacement organ, each named exactly when the case's steps use it.
TEST_F(CaseTextsTest, EveryOperationLineNamesTheStepsItsCaseTakes) {
    using playtest::Act;
    struct Step {
        Act act;
        const char* pattern;
    } steps[] = {{Act::Hammer, R"(\bribs\b)"},
                 {Act::Burn, R"(\blaser\b)"},
                 {Act::Saw, R"(\bsaw\b)"},
                 {Act::Drop, R"(\b(new|donor|spare)\b)"}};
    for (int level = -4; level < CaseTable::TextLines; level++) {
        if (level == -2 || level == -1) continue;
        const std::string& text = operations[size_t(CaseTable::TextLineIndex(level))];
        CaseTable::SelectDiseaseAndPatient(level, w.world.random());
        const auto& kind = playtest::KindOf(DiseaseMgr::Instance->curDiseaseType);
        for (auto [act, pattern] : steps) {
            bool takes = std::find(kind.steps.begin(), kind.steps.end(), act) != kind.steps.end();
            EXPECT_EQ(Has(text, pattern), takes)
                << "level " << level << ", " << kind.name << ", " << playtest::ActName(act) << ": " << text;
        }
    }
}

// Every name is a single word, none is repeated, and the widest first and family names side by side still read
// large on the card.
TEST_F(CaseTextsTest, NamesAreDistinctWordsAndTheWidestPairFitsTheCard) {
    auto sheet = engine::Templates::Instantiate("Operation/CaseSheet", w.world);
    auto label = sheet->transform().Find("Sheet/Profile/Name")->GetComponent<engine::Label>();
    auto widest = [&](const char* table) {
        std::string best;
        float width = 0;
        auto names = TextTable::Lines(table);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << table;
        for (const std::string& name : names) {
            EXPECT_TRUE(!name.empty() && name.find_first_of(" \t\r") == std::string::npos) << table << ": " << name;
            label->SetText(name);
            if (label->printedSize().x > width) best = name, width = label->printedSize().x;
        }
        return best;
    };
    std::string family = widest("FamilyName");
    for (const char* table : {"ManName", "WomanName"}) {
        label->SetText(widest(table) + " " + family);
        EXPECT_GE(label->finalFontSize(), 0.8f * float(label->fontSize())) << label->text();
    }
}

}  // namespace
}  // namespace tests
