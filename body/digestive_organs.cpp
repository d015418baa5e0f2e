/*
 * Sets up four belly organs for the current case and handles the cutting of three of them.
 * `DisableOperate` decides whether an organ looks diseased, turns into a ghost, loses its children
 * or is left alone. `OnCutOff` then applies the cost, the bleeding and the case's progress.
 * `OrganBase` supplies the shared steps, and the case is read afresh in each method.
 */
#include "body/digestive_organs.h"

#include "body/organ_bleeding.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(Stomach);
ENGINE_COMPONENT(Intestine);
ENGINE_COMPONENT(Appendix);
ENGINE_COMPONENT(Gallbladder);

namespace {

using Blood = OrganBleeding::BloodType;
constexpr const char* kStomachMark = "StomachForeignBodyMark";
constexpr const char* kIntestineMark = "IntestineForeignBodyMark";

// The mark of where a foreign body lies shows only in its own case.
void ShowMark(engine::Object& organ, const char* name, bool shown) {
    if (auto mark = organ.transform().Find(name)) mark->SetActive(shown);
}

}  // namespace

void Stomach::OrganStart() {
    Instance = this;
    if (CurrentCase() != Case::ForeignBody) gameObject().SetLayer(OrganLayer);
}

void Stomach::DisableOperate() {
    // Done before the early returns, so that the mark is set right in every case.
    ShowMark(gameObject(), kStomachMark, CurrentCase() == Case::ForeignBody);
    if (CurrentCase() == Case::Stomach_Change) return ShowDiseased(gameObject());
    if (!CaseIs({Case::Pancreas_Excise, Case::KidneyRight_Change, Case::KidneyRight_Excise,
                 Case::AdrinalGlandRight_Excise}))
        return;
    ShowGhost(gameObject());
    RemoveChildren(gameObject());
    SetEnabled(false);
}

void Stomach::OnCutOff() {
    // Outside its own case the stomach costs nothing when cut, unlike the appendix and the
    // gallbladder, which pay in every case.
    if (CurrentCase() != Case::Stomach_Change) return;
    SetCanDropNewOrgan();
    OrganBleeding::Start(Blood::StomachUp);
    Pay();
}

void Intestine::OrganStart() { Instance = this; }

void Intestine::DisableOperate() {
    bool foreignBody = CurrentCase() == Case::Dachang_ForeignBody;
    ShowMark(gameObject(), kIntestineMark, foreignBody);
    // In other cases the method ends here and leaves `foreignBodyPos` untouched.
    if (!foreignBody) return gameObject().SetLayer(OrganLayer);
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        // The point is turned from the intestine's space into the world's: with the intestine at
        // (10, 0, 0), unrotated and unscaled, it becomes (13.6, 3, 0.77).
        registry->foreignBodyPos = transform().TransformPoint(ForeignBodyPoint);
    }
}

void Appendix::DisableOperate() {
    if (CurrentCase() == Case::Appendix_Excise) return ShowDiseased(gameObject());
    RemoveChildren(gameObject(), true);
    SetEnabled(false);
}

// The appendix's removal is the key step of its case whether or not the scene has its bleeding sources.
void Appendix::OnCutOff() {
    if (CurrentCase() == Case::Appendix_Excise) {
        OrganBleeding::Start(Blood::Lanwei);
        SetKeyStep();
    }
    Pay();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    for (int level : AdviceLevels) {
        // Levels 2 and 8 both move on to advice 5; on other levels the index stays.
        if (screen && Level() == level) screen->adviceIndex = AdviceAfterCut;
    }
}

void Gallbladder::DisableOperate() {
    if (CurrentCase() == Case::GallBladder_Excise) return ShowDiseased(gameObject());
    // In cases named in neither test the gallbladder is left as it is.
    if (CaseIs({Case::KidneyLeft_Change, Case::KidneyLeft_Excise, Case::AdrinalGlandLeft_Excise})) {
        ShowGhost(gameObject());
    }
}

void Gallbladder::OnCutOff() {
    Pay();
    if (CurrentCase() == Case::GallBladder_Excise) SetKeyStep();
    OrganBleeding::Start(Blood::DanNang);
}
