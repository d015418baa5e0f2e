/*
 * Fills four labels from the current case's data, choosing the treatment line by scene, CT result
 * and level. Both Start and the routine begun in OnEnable end in SetLabel, which asks
 * OperationText for the treatment and LimbWord for the word that completes amputation texts.
 * Nothing is cached, so each run reads the shared managers afresh.
 */
#include "operation/set_patient_info.h"

#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/operation_camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/label.h"

ENGINE_COMPONENT(SetPatientInfo);

namespace {

// The limb of an amputation case, which fills the "#" of its texts; other cases have none.
const char* LimbWord() {
    using T = DiseaseMgr::DiseaseType;
    DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive();
    // Without a disease manager the texts keep their "#", just as for a case with no limb.
    if (!disease) return nullptr;
    switch (disease->curDiseaseType) {
        case T::ArmLeft_Amputation:
        case T::ArmRight_Amputation: return "arm";
        case T::LegLeft_Amputation:
        case T::LegRight_Amputation: return "leg";
        default: return nullptr;
    }
}

// Only the first "#" is replaced, so "# pain, #" with "arm" gives "arm pain, #"; a text without
// one comes back unchanged.
std::string FillFirstHash(std::string text, const char* word) {
    if (auto at = text.find('#'); at != std::string::npos) text.replace(at, 1, word);
    return text;
}

}  // namespace

void SetPatientInfo::Bind(engine::Fields& fields) {
    fields("nameLabel", nameLabel);
    fields("sexLabel", sexLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("operationLabel", operationLabel);
}

void SetPatientInfo::Start() { SetLabel(); }
void SetPatientInfo::OnEnable() { StartRoutine(RefreshAtEndOfFrame()); }

engine::Routine SetPatientInfo::RefreshAtEndOfFrame() {
    co_await engine::EndOfFrame();
    SetLabel();
}

// In the operating room and the CT room the treatment waits for the CT diagnosis; the arrival scenes know it
// only on the early levels.
std::string SetPatientInfo::OperationText() {
    const DataManager& data = *DataManager::Instance;
    using S = OperationCamera::ScenceName;
    S scene = OperationCamera::CurrentScence();
    if (scene == S::Normal || scene == S::CTRoom) {
        // A finished but lost CT game falls through to FailedCT, an unfinished one to LackOfCT.
        // Negative levels skip the CT condition.
        if ((data.finishCTGame && data.winCTGame) || data.curLevelIndex < 0) return data.operationStr;
        return data.finishCTGame ? FailedCT : LackOfCT;
    }
    // Here the CT flags are not consulted: level 10 shows the treatment, 11 to 20 point to the CT,
    // and 21 onward report it lacking.
    if (data.curLevelIndex <= 10) return data.operationStr;
    return data.curLevelIndex <= 20 ? AsShownInCT : LackOfCT;
}

void SetPatientInfo::SetLabel() {
    DataManager* data = DataManager::Instance.ifAlive();
    // This check also covers OperationText, which uses the data manager unchecked.
    if (!data) return;
    if (auto* label = nameLabel.ifAlive()) label->SetText(data->patientName);
    if (auto* label = sexLabel.ifAlive()) label->SetText(data->patientSex);
    std::string description = data->descriptionStr, operation = OperationText();
    if (const char* word = LimbWord()) {
        description = FillFirstHash(description, word);
        operation = FillFirstHash(operation, word);
    }
    if (auto* label = descriptionLabel.ifAlive()) label->SetText(description);
    if (auto* label = operationLabel.ifAlive()) label->SetText(operation);
}
