/*
 * Translates between a case's enumeration value, its name and the patient model that goes with it,
 * all from one constant table. Going from a value, the functions use it directly as a row index,
 * while going from a name they search the rows. The row order is therefore part of the contract: a
 * row out of step with the enumeration would give wrong names and patients, though the search by
 * name would still work.
 */
#include "playtest/case_names.h"

#include <array>

namespace playtest {
namespace {

using D = DiseaseMgr::DiseaseType;

struct Case {
    D type;
    std::string_view name;
    int patient;  // the model the case table deals it with; 0 for the amputations' 11 or 12, -1 when none
};

// In the order of the enumeration.
constexpr std::array<Case, 28> kCases{{
    {D::Heart_Change, "Heart_Change", 3},
    {D::KidneyLeft_Change, "KidneyLeft_Change", 7},
    {D::KidneyRight_Change, "KidneyRight_Change", 7},
    {D::Brain_Change, "Brain_Change", 2},
    {D::Liver_Change, "Liver_Change", 8},
    {D::Stomach_Change, "Stomach_Change", 4},
    {D::Appendix_Excise, "Appendix_Excise", 4},
    {D::AdrinalGlandLeft_Excise, "AdrinalGlandLeft_Excise", 7},
    {D::AdrinalGlandRight_Excise, "AdrinalGlandRight_Excise", 7},
    {D::KidneyLeft_Excise, "KidneyLeft_Excise", 5},
    {D::KidneyRight_Excise, "KidneyRight_Excise", 5},
    {D::GallBladder_Excise, "GallBladder_Excise", 7},
    {D::Pancreas_Excise, "Pancreas_Excise", 6},
    {D::LungLeft_Excise, "LungLeft_Excise", -1},
    {D::LungRight_Excise, "LungRight_Excise", -1},
    {D::Spleen_Excise, "Spleen_Excise", 10},
    {D::LiverLeft_Cut, "LiverLeft_Cut", 5},
    {D::LiverRight_Cut, "LiverRight_Cut", 5},
    {D::LungLeftMin_Cut, "LungLeftMin_Cut", 7},
    {D::LungLeftMax_Cut, "LungLeftMax_Cut", 7},
    {D::LungRightMin_Cut, "LungRightMin_Cut", 7},
    {D::LungRightMax_Cut, "LungRightMax_Cut", 7},
    {D::ArmLeft_Amputation, "ArmLeft_Amputation", 0},
    {D::ArmRight_Amputation, "ArmRight_Amputation", 0},
    {D::LegLeft_Amputation, "LegLeft_Amputation", 0},
    {D::LegRight_Amputation, "LegRight_Amputation", 0},
    {D::ForeignBody, "ForeignBody", 9},
    {D::Dachang_ForeignBody, "Dachang_ForeignBody", 4},
}};

}  // namespace

std::string_view CaseName(D type) {
    // A negative value wraps to a huge index, so the single comparison rejects both ends.
    size_t i = size_t(type);
    return i < kCases.size() ? kCases[i].name : "?";
}

std::optional<D> CaseNamed(std::string_view name) {
    // The match is exact, including upper and lower case.
    for (const Case& c : kCases) {
        if (c.name == name) return c.type;
    }
    return std::nullopt;
}

std::optional<int> PatientFor(D type) {
    size_t i = size_t(type);
    // The range check comes first because the second test already indexes the table.
    // LungLeft_Excise holds -1 and gives nothing, ArmLeft_Amputation holds 0 and gives 11,
    // Heart_Change gives its own 3.
    if (i >= kCases.size() || kCases[i].patient < 0) return std::nullopt;
    return kCases[i].patient == 0 ? 11 : kCases[i].patient;
}

}  // namespace playtest
