/*
 * Decides how lungs, lobes, liver parts and glands look in the current case and what their removal
 * costs and sets off. `OrganBase` drives both classes: it calls `DisableOperate` at the end of the
 * first frame and `OnCutOff` once the organ has been thrown. For the parts, one table gives the
 * diseased look and another the removals that count as the key step. A part with `checkDis` set
 * has a second way out, in which `OrganUpdate` measures its distance from `oriPos` and `Dragged`
 * leads into `OrganCutOff`.
 */
#include "body/lung.h"

#include <array>
#include <optional>

#include "body/organ_bleeding.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(Lung);
ENGINE_COMPONENT(LungR3);

namespace {

using Case = OrganBase::Case;
using Part = LungR3::OrganPartType;
using Blood = OrganBleeding::BloodType;

// The cases in which each part looks diseased, in the order of the parts.
const std::array<std::vector<Case>, 9> kDiseasedIn{{
    {Case::LungLeftMin_Cut, Case::LungLeftMax_Cut, Case::LungLeft_Excise},
    {Case::LungLeftMax_Cut, Case::LungLeft_Excise},
    {Case::LungRightMin_Cut, Case::LungRightMax_Cut, Case::LungRight_Excise},
    {Case::LungRightMax_Cut, Case::LungRight_Excise},
    {Case::LiverLeft_Cut, Case::Liver_Change},
    {Case::LiverRight_Cut, Case::Liver_Change},
    {Case::Liver_Change},
    {Case::AdrinalGlandLeft_Excise},
    {Case::AdrinalGlandRight_Excise},
}};

// The case in which a part's removal is the key step, with the source that then bleeds.
struct KeyRemoval {
    // Looking diseased is not enough for a row: `LungLeftMin` looks diseased in `LungLeftMax_Cut`,
    // but its removal there neither sets the key step nor starts a source.
    Part part;
    Case disease;
    // Empty for the glands: no source starts, though `Pay` still raises the bleeding rate.
    std::optional<Blood> source;
};
constexpr KeyRemoval kKeyRemovals[] = {
    {Part::LungLeftMin, Case::LungLeftMin_Cut, Blood::LungLeftDown},
    {Part::LungLeftMax, Case::LungLeftMax_Cut, Blood::LungLeftMid},
    {Part::LungRightMin, Case::LungRightMin_Cut, Blood::LungRightDown},
    {Part::LungRightMax, Case::LungRightMax_Cut, Blood::LungRightMid},
    {Part::LiverLeft, Case::LiverLeft_Cut, Blood::LiverLeft},
    {Part::LiverRight, Case::LiverRight_Cut, Blood::LiverRight},
    {Part::AdrinalGlandLeft, Case::AdrinalGlandLeft_Excise, std::nullopt},
    {Part::AdrinalGlandRight, Case::AdrinalGlandRight_Excise, std::nullopt},
};

// The liver stands in the way, see-through, when the left kidney or gland is operated.
bool LiverIsGhost() {
    auto c = DiseaseMgr::Instance->curDiseaseType;
    return c == Case::AdrinalGlandLeft_Excise || c == Case::KidneyLeft_Change || c == Case::KidneyLeft_Excise;
}

}  // namespace

void Lung::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("type", type);
}

bool Lung::OwnExcision() const {
    return CurrentCase() == (type == LungType::Left ? Case::LungLeft_Excise : Case::LungRight_Excise);
}

void Lung::DisableOperate() {
    if (OwnExcision()) ShowDiseased(gameObject());
}

void Lung::OnCutOff() {
    Pay();
    OrganBleeding::Start(type == LungType::Left ? Blood::LungLeftUp : Blood::LungRightUp);
    SetKeyStep();
}

void LungR3::Bind(engine::Fields& fields) {
    OrganBase::Bind(fields);
    fields("type", type);
    fields("checkDis", checkDis);
    fields("oriPos", oriPos);
}

bool LungR3::Diseased() const {
    // The enum value is the row number, so the table must keep the enum's order: `LiverMid` is 6
    // and reads the seventh row.
    const auto& cases = kDiseasedIn[size_t(type)];
    return std::find(cases.begin(), cases.end(), CurrentCase()) != cases.end();
}

void LungR3::DisableOperate() {
    if (Diseased()) ShowDiseased(gameObject());
    if (IsLiver()) PrepareLiver();
    if (IsGland()) PrepareGland();
    // Taken last, because `PrepareGland` may have changed the parent; the drag is measured from
    // here.
    oriPos = transform().position();
}

void LungR3::PrepareLiver() {
    Case own = type == Part::LiverLeft ? Case::LiverLeft_Cut : Case::LiverRight_Cut;
    // In `Liver_Change` this strips both outer parts, although they look diseased, since neither
    // is the case's own cut.
    if (IsOuterLiver() && CurrentCase() != own) {
        if (auto collider = gameObject().GetComponent<engine::MeshCollider>()) world().Destroy(*collider);
        RemoveChildren(gameObject());
    }
    if (type == Part::LiverMid && CurrentCase() == Case::Liver_Change) checkDis = true;
    if (!LiverIsGhost()) return;
    ShowGhost(gameObject());
    // `ShowGhost` switches off only the part's own mesh collider, so the parent's box has to be
    // dealt with here.
    auto parent = transform().parent();
    if (auto box = parent ? parent->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(false);
}

// The gland of the case is pushed by the finger, among the loose parts.
void LungR3::PrepareGland() {
    // Both glands are armed in every case; only the gland of the case also changes layer and
    // parent.
    checkDis = true;
    Case own = type == Part::AdrinalGlandLeft ? Case::AdrinalGlandLeft_Excise : Case::AdrinalGlandRight_Excise;
    if (CurrentCase() != own) return;
    ChangeLayerRecurvely(&gameObject(), ThrowLayer);
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) transform().SetParent(registry->throwContainer);
}

void LungR3::OrganUpdate() {
    // The base calls this on frames divisible by 20, which also pass the test for 10, so an armed
    // part is measured every 20th frame.
    if (!checkDis || world().time().frameCount % DragCheckInterval != 0) return;
    if (glm::distance(transform().position(), oriPos) <= DragDistance) return;
    checkDis = false;
    Dragged();
}

void LungR3::Dragged() {
    if (type == Part::LiverMid) SetCanDropNewOrgan();
    // `OnCutOff` pays again, so a dragged part costs 200 health and adds 10 to the bleeding rate
    // in all.
    Pay();
    if (IsGland()) SetKeyStep();
    CheckMarkAtScreenCentre();
    OrganCutOff();
}

void LungR3::OnCutOff() {
    Pay();
    bool matched = false;
    for (const KeyRemoval& row : kKeyRemovals) {
        if (row.part != type || row.disease != CurrentCase()) continue;
        matched = true;
        SetKeyStep();
        if (row.source) OrganBleeding::Start(*row.source);
    }
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && !matched && IsGland() && Level() == GlandAdviceLevel) screen->adviceIndex = GlandAdvice;
    // On the lung and liver levels the laser's step ends with the part: the advice goes on to the next one.
    if (screen && (Level() == LungLevel || Level() == LiverLevel)) screen->ShowNextAdvice(false);
}
