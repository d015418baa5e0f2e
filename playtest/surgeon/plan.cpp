#include "playtest/surgeon/plan.h"

#include <array>

namespace playtest {
namespace {

using D = DiseaseMgr::DiseaseType;
using S = Act;

constexpr std::array<std::string_view, 18> kNames{
    "swab",          "inject",   "cut",  "spread",  "dive", "hammer",  "burn",   "cut inside", "pluck",
    "stitch inside", "drag out", "drop", "surface", "saw",  "staunch", "stitch", "dress",      "sign"};

}  // namespace

std::string_view ActName(Act act) { return kNames[size_t(act)]; }

const std::vector<CaseKind>& CaseKinds() {
    // Opening and closing are the same for every case with a skin cut.
    static const std::vector<Act> open{S::Swab, S::Inject, S::Cut, S::Spread, S::Dive};
    // Inside, what bleeds is stopped before the camera comes out, as the step advice asks.
    static const std::vector<Act> close{S::Staunch, S::Surface, S::Stitch, S::Dress, S::Sign};
    auto plan = [](std::initializer_list<Act> inside) {
        std::vector<Act> steps = open;
        steps.insert(steps.end(), inside);
        steps.insert(steps.end(), close.begin(), close.end());
        return steps;
    };
    static const std::vector<CaseKind> kinds{
        // The chest is staunched before the new heart goes in, as the first guided level asks.
        {"heart change", {D::Heart_Change}, plan({S::Hammer, S::Burn, S::DragOut, S::Staunch, S::Drop})},
        {"kidney or stomach change",
         {D::KidneyLeft_Change, D::KidneyRight_Change, D::Stomach_Change},
         plan({S::Burn, S::DragOut, S::Drop})},
        {"liver or brain change", {D::Liver_Change, D::Brain_Change}, plan({S::DragOut, S::Drop})},
        {"lung cut",
         {D::LungLeftMin_Cut, D::LungLeftMax_Cut, D::LungRightMin_Cut, D::LungRightMax_Cut},
         plan({S::Hammer, S::Burn})},
        {"liver cut", {D::LiverLeft_Cut, D::LiverRight_Cut}, plan({S::Burn})},  // the liver lies below the ribs
        {"kidney, appendix or gallbladder out",
         {D::KidneyLeft_Excise, D::KidneyRight_Excise, D::Appendix_Excise, D::GallBladder_Excise},
         plan({S::Burn, S::DragOut})},
        {"spleen, pancreas, gland or lung out",
         {D::Spleen_Excise, D::Pancreas_Excise, D::AdrinalGlandLeft_Excise, D::AdrinalGlandRight_Excise,
          D::LungLeft_Excise, D::LungRight_Excise},
         plan({S::DragOut})},
        {"foreign body", {D::ForeignBody, D::Dachang_ForeignBody}, plan({S::CutInside, S::Pluck, S::StitchInside})},
        {"amputation",
         {D::ArmLeft_Amputation, D::ArmRight_Amputation, D::LegLeft_Amputation, D::LegRight_Amputation},
         {S::Saw, S::Staunch, S::Sign}},  // a limb shows no strip to swab or line to numb
    };
    return kinds;
}

// The first training operation ends inside, the second starts there.
const std::vector<Act>* TrainingPlan(int level) {
    static const std::vector<Act> first{S::Swab, S::Inject, S::Cut, S::Spread, S::Dive};
    static const std::vector<Act> second{S::Hammer,  S::Burn,   S::Staunch, S::DragOut, S::Drop,
                                         S::Surface, S::Stitch, S::Dress,   S::Sign};
    if (level == -4) return &first;
    if (level == -3) return &second;
    return nullptr;
}

const CaseKind& KindOf(D type) {
    for (const CaseKind& kind : CaseKinds()) {
        for (D c : kind.cases) {
            if (c == type) return kind;
        }
    }
    return CaseKinds().front();
}

}  // namespace playtest
