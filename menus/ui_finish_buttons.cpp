#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "menus/ui_finish.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

// The result screen's buttons: the starts of Next and Try again, the way home, and the finished level kept while
// a dialog holds a start up.

namespace {

DataManager& Data() { return *DataManager::Instance; }
bool Unlocked(int level) { return GameStore::Current().Has(key_family::Unlock(level)); }
bool PanelOpen(UIPanelType type) { return UIManager::Instance->GetPanelDepth(type) != UIManager::NoPanelDepth; }

}  // namespace

// --- Buttons.

void UIFinish::InitAllButton() {
    if (IsWin()) WireDialogButton(okBtn, false, [this](ButtonBase* btn) { OnOkBtnClick(*btn); });
    WireDialogButton(tryAgainBtn, false, [this](ButtonBase* btn) { OnTryAgainBtnClick(*btn); });
    WireDialogButton(homeBtn, false, [this](ButtonBase* btn) { OnHomeBtnClick(*btn); });
}

void UIFinish::OnOkBtnClick(ButtonBase&) {
    DataManager& data = Data();
    int level = data.curLevelIndex;
    if (level == -4) {
        LevelStart::ResetOperation(-3);
        SetFlurryInfo();
        GeneratePatientInfo(-3);
        UIManager::Instance->LoadScence("OperationScence");
        return;
    }
    Finished before = Snapshot();
    // Next skips the rescue that follows.
    int next = (level + 1) % 4 == 3 ? level + 2 : level + 1;
    if (level == -3) next = data.curLevelIndex = 0;
    if (!Unlocked(next)) {
        if (IsWin()) data.gotoNextStage = true;
        UIManager::Instance->LoadScence("MainUI");
        return;
    }
    finished_ = before;
    LevelStart::ResetOperation(next);
    SelectDiseaseAndPatient(next);
    StartChecked(next, LevelStart::SceneOf(next, LevelStart::Column::Replay), true);
}

// The finished level's scene is the one loaded now; it is asked for again, the operating room as "CTRoom".
void UIFinish::OnTryAgainBtnClick(ButtonBase&) {
    DataManager& data = Data();
    int level = data.curLevelIndex;
    data.milliSecPast = 0;
    if (level < -2) {
        UIManager::Instance->LoadScence("OperationScence");
        Platform::Flurry_LevelStart(level);
        return;
    }
    finished_ = Snapshot();
    StartChecked(level, LevelStart::SceneOf(level, LevelStart::Column::Replay), false);
}

void UIFinish::OnHomeBtnClick(ButtonBase&) {
    Data().gotoNextStage = false;
    UIManager::Instance->LoadScence("MainUI");
}

void UIFinish::OnEscapeKeyBtnClick() {
    Data().gotoNextStage = false;
    UIManager::Instance->LoadScence("MainUI");
}

// Next deals new patient texts and reports a first play; Try again keeps the texts and plays the CT game afresh.
void UIFinish::StartChecked(int level, const std::string& scene, bool next) {
    LevelStart::Request request{level, scene, next, !next};
    if (!LevelStart::Check(request, next)) return;
    finished_.reset();
    LevelStart::Commit(request);
}

// --- Holding on to the finished level while a dialog holds a start up.

UIFinish::Finished UIFinish::Snapshot() const {
    const DataManager& data = Data();
    const DiseaseMgr& disease = *DiseaseMgr::Instance;
    return Finished{data.curLevelIndex, disease.curDiseaseType, disease.patientIndex, data.patientName,
                    data.patientSex,    data.descriptionStr,    data.operationStr};
}

void UIFinish::RestoreWhenDialogsClosed() {
    if (!finished_ || PanelOpen(UIPanelType::Energy) || PanelOpen(UIPanelType::Warning)) return;
    DataManager& data = Data();
    DiseaseMgr& disease = *DiseaseMgr::Instance;
    data.curLevelIndex = finished_->level;
    disease.curDiseaseType = finished_->disease;
    disease.patientIndex = finished_->patientIndex;
    data.patientName = finished_->name;
    data.patientSex = finished_->sex;
    data.descriptionStr = finished_->description;
    data.operationStr = finished_->operation;
    finished_.reset();
}

// --- The case table and patient texts, for a given level.

DiseaseMgr::DiseaseType UIFinish::SelectDiseaseAndPatient(int index) {
    CaseTable::SelectDiseaseAndPatient(index, world().random());
    return DiseaseMgr::Instance->curDiseaseType;
}
void UIFinish::GeneratePatientInfo(int index) { CaseTable::GeneratePatientInfo(index, world().random()); }
std::string UIFinish::GeneratePatientName(bool isMale) {
    return CaseTable::GeneratePatientName(isMale, world().random());
}
std::string UIFinish::GetDiseaseDescription(int strIndex) { return CaseTable::GetDiseaseDescription(strIndex); }
std::string UIFinish::GetOperationStr(int strIndex) { return CaseTable::GetOperationStr(strIndex); }
DiseaseMgr::DiseaseType UIFinish::SelectAmputationType() { return CaseTable::SelectAmputationType(world().random()); }
DiseaseMgr::DiseaseType UIFinish::SelectLungOperationType() {
    return CaseTable::SelectLungOperationType(world().random());
}

void UIFinish::SetFlurryInfo() {
    int level = Data().curLevelIndex;
    if (level != -2) LevelStart::SetFlurryInfo(level);
}
