/*
 * Draws one level slot from its index and starts the matching operation when it is tapped.
 * SetIndex drives the whole display: lock, stars, pictures and number all follow from the index,
 * with the lock read from the store. Indexes of -3 and below are training slots, -2 and -1 are
 * special slots, and 0 upward are regular levels looked up in CaseTable. A tap either hands the
 * slot to the notice panel or resets the operation, deals a case and then starts it, in that
 * order.
 */
#include "menus/single_level.h"

#include <algorithm>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "menus/menu_seams.h"
#include "menus/ui_level_select.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(SingleLevel);

namespace {

bool Unlocked(int level) { return GameStore::Current().Has(key_family::Unlock(level)); }

}  // namespace

void SingleLevel::Bind(engine::Fields& fields) {
    fields("stars", stars);
    fields("levelPic", levelPic);
    fields("subLevelPic", subLevelPic);
    fields("lockSprite", lockSprite);
    fields("levelIndexLabel", levelIndexLabel);
    fields("btnBoxCollider", btnBoxCollider);
    fields("unlockStarNumLabel", unlockStarNumLabel);
    fields("levelSelectSprite", levelSelectSprite);
    fields("index", index);
    fields("IsLocked", IsLocked);
}

void SingleLevel::Start() {
    auto* area = btnBoxCollider.ifAlive();
    if (!area) return;
    auto button = UIPanelFunc::InitSingleButton(area->gameObject());
    button->Init(false, true, true);
    button->OnClick = [this](ButtonBase& btn) { OnBtnClick(btn); };
}

void SingleLevel::SetIndex(int value) {
    index = value;
    // SetLock clears the stars of a locked slot, so it must run before StarNumber, which puts the
    // stored count in place.
    SetLock(!Unlocked(index));
    if (index == -4) ShowTutorialHint();
    // Slot -1 is open whatever the store says; this call undoes the lock just applied.
    if (index == -1) SetLock(false);
    StarNumber(DataManager::Instance->GetLevelStar(index));
    UpdateInfo();
    SetNumberLabel();
}

void SingleLevel::ShowTutorialHint() {
    UIManager* ui = UIManager::Instance.ifAlive();
    auto* overlay = ui ? dynamic_cast<const TutorialOverlay*>(ui->tutorialPanel.ifAlive()) : nullptr;
    TutorialHints* hints = TutorialHints::Current();
    // The hint belongs to a single tutorial step. At other steps, or without the overlay or the
    // hints, the slot is left unmarked.
    if (!overlay || !hints || overlay->CurrentStep() != TutorialOverlay::SelectLevel) return;
    if (auto* area = btnBoxCollider.ifAlive()) hints->SetDisplayBtn(TutorialHints::TutorialLevel_1, area->gameObject());
    hints->ShowHighLightBtn(TutorialHints::TutorialLevel_1, TutorialHints::GestureClick);
}

// Rescues take the same formula; whether they carry a label is the page template's choice.
void SingleLevel::SetNumberLabel() {
    auto* label = levelIndexLabel.ifAlive();
    if (!label) return;
    // Index -4 becomes "Ex. 1" and -3 becomes "Ex. 2".
    if (index <= -3) return label->SetText("Ex. " + std::to_string(index + 5));
    if (index == -2) return label->SetText("No. 1");
    // TypePosition counts from 0, so a slot at position 4 reads "No. 5".
    label->SetText("No. " + std::to_string(CaseTable::TypePosition(index) + 1));
}

void SingleLevel::SetLock(bool isLocked) {
    IsLocked = isLocked;
    // A slot whose star label was not bound takes it from the first child of the lock sprite, and
    // keeps it for later calls.
    if (!unlockStarNumLabel && lockSprite && lockSprite->transform().childCount() > 0) {
        unlockStarNumLabel = lockSprite->transform().GetChild(0)->GetComponent<engine::Label>();
    }
    if (auto* lock = lockSprite.ifAlive()) lock->gameObject().SetActive(isLocked);
    float tint = isLocked ? LockedTint : 1;
    for (auto* pic : {levelPic.ifAlive(), subLevelPic.ifAlive()}) {
        if (pic) pic->SetColor(engine::Color{tint, tint, tint, 1});
    }
    // Before "Ex. 2" is won, locked slots ignore taps.
    if (auto* area = btnBoxCollider.ifAlive()) area->SetEnabled(!isLocked || Unlocked(0));
    if (!isLocked) return;
    if (auto* label = unlockStarNumLabel.ifAlive()) {
        const auto& needed = DataManager::Instance->unlockStarNumList;
        // These two slots have fixed requirements, while regular levels read theirs from
        // DataManager's list. An index outside that list leaves the label's text as it was.
        if (index == -2) label->SetText("6");
        if (index == -3) label->SetText("3");
        if (index >= 0 && size_t(index) < needed.size()) label->SetText(std::to_string(needed[size_t(index)]));
    }
    StarNumber(0);
}

void SingleLevel::StarNumber(int num) {
    // Clamping lets a stored count outside 0 to 3 draw as the nearest valid one. A count of 2
    // lights stars 0 and 1.
    int shown = std::clamp(num, 0, 3);
    for (size_t i = 0; i < stars.size(); i++) {
        if (auto* star = stars[i].ifAlive()) star->SetEnabled(int(i) < shown);
    }
}

// The level select's variant of the slot; 1 without a level select.
int SingleLevel::PictureVariant() {
    // The search through the scene runs until it succeeds; after that the handle is reused.
    if (!levelSelectSprite) {
        auto root = world().FindObjectOfType<engine::UIRoot>();
        auto select = root ? root->transform().Find("LevelSelect") : engine::Handle<engine::Object>();
        if (select) levelSelectSprite = select->GetComponent<UILevelSelect>();
    }
    UILevelSelect* pictures = levelSelectSprite.ifAlive();
    return pictures && index >= 0 ? pictures->SpriteNameIndex(index) : 1;
}

void SingleLevel::UpdateInfo() {
    auto* main = levelPic.ifAlive();
    auto* second = subLevelPic.ifAlive();
    auto set = [](engine::Sprite* s, const std::string& name) {
        if (s) s->SetSpriteName(name);
    };
    // The second picture counts up with the index: -4 gives "ambulance1" and -1 gives
    // "ambulance4".
    if (index < 0) {
        set(main, index == -3 ? "operation2" : "operation1");
        return set(second, "ambulance" + std::to_string(index + 5));
    }
    // The second picture's number is derived from the first's so that it stays in range. For type
    // 1, variants 1, 2 and 3 give elevators 1, 2 and 1; for types 2 and 3 they give pictures 3, 1
    // and 2. Type 4 sets the main picture alone.
    int v = PictureVariant();
    switch (CaseTable::LevelType(index)) {
        case 4: return set(main, "battle" + std::to_string(v));
        case 1:
            set(main, "operation" + std::to_string(v));
            return set(second, "elevator" + std::to_string((v + 1) % 2 + 1));
        case 2:
            set(main, "elevator" + std::to_string(v));
            return set(second, "ambulance" + std::to_string((v + 1) % 3 + 1));
        case 3:
            set(main, "ambulance" + std::to_string(v));
            return set(second, "battle" + std::to_string((v + 1) % 3 + 1));
        default: return;
    }
}

DiseaseMgr::DiseaseType SingleLevel::SelectDiseaseAndPatient() {
    // The dealt case is left in DiseaseMgr, and the return value is read back from there.
    CaseTable::SelectDiseaseAndPatient(index, world().random());
    return DiseaseMgr::Instance->curDiseaseType;
}
DiseaseMgr::DiseaseType SingleLevel::SelectAmputationType() {
    return CaseTable::SelectAmputationType(world().random());
}
DiseaseMgr::DiseaseType SingleLevel::SelectLungOperationType() {
    return CaseTable::SelectLungOperationType(world().random());
}
void SingleLevel::GeneratePatientInfo() { CaseTable::GeneratePatientInfo(index, world().random()); }
std::string SingleLevel::GeneratePatientName(bool isMale) {
    return CaseTable::GeneratePatientName(isMale, world().random());
}
std::string SingleLevel::GetDiseaseDescription(int strIndex) { return CaseTable::GetDiseaseDescription(strIndex); }
std::string SingleLevel::GetOperationStr(int strIndex) { return CaseTable::GetOperationStr(strIndex); }
// Reports the level held in DataManager, which need not be this slot's index.
void SingleLevel::SetFlurryInfo() { LevelStart::SetFlurryInfo(DataManager::Instance->curLevelIndex); }

void SingleLevel::OnBtnClick(ButtonBase&) {
    DataManager& data = *DataManager::Instance;
    if (IsLocked) {
        // The notice is opened without arguments, so the level and the slot it concerns are left
        // in DataManager first.
        data.curLevelIndex = index;
        data.singleLevel = this;
        UIManager::Instance->EnableUIPanel(UIPanelType::Notice);
        return;
    }
    // The reset comes before the deal, so the new case is written into a fresh operation.
    LevelStart::ResetOperation(index);
    if (UIManager::Instance->IsFirstPlay()) UIManager::Instance->SetIsFirstPlay(false);
    SelectDiseaseAndPatient();
    // Training slots skip the checks in StartRegular and load the scene at once.
    if (index <= -3) {
        GeneratePatientInfo();
        UIManager::Instance->LoadScence("OperationScence");
        return SetFlurryInfo();
    }
    StartRegular();
}

void SingleLevel::StartRegular() {
    auto request = LevelStart::RequestFor(index, LevelStart::Column::SlotTap);
    // Commit runs only for a request that passed the check; otherwise the tap ends here, with the
    // case already dealt.
    if (LevelStart::Check(request, true)) LevelStart::Commit(request);
}
