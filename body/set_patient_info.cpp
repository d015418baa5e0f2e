/*
 * Fills the card from the shared data: `OperationText` picks the operation line by scene, CT
 * result and level, and `SetLabel` puts in the limb's name and writes the labels. It runs at the
 * start and again at the end of any frame in which the card is enabled. `DataManager` and
 * `DiseaseMgr` must exist by then.
 */
#include "body/set_patient_info.h"

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

ENGINE_COMPONENT(SetPatientInfo);

namespace {

using Case = DiseaseMgr::DiseaseType;
using Scence = OperationCamMov::ScenceName;

// The first "#" of a text becomes the limb's name.
std::string WithLimb(std::string text, const char* limb) {
    auto at = text.find('#');
    if (at != std::string::npos) text.replace(at, 1, limb);
    return text;
}

const char* LimbOf(Case disease) {
    switch (disease) {
        case Case::ArmLeft_Amputation:
        case Case::ArmRight_Amputation: return "arm";
        case Case::LegLeft_Amputation:
        case Case::LegRight_Amputation: return "leg";
        // Null marks a case without a limb; its texts are shown as they are, with any "#" left in.
        default: return nullptr;
    }
}

}  // namespace

void SetPatientInfo::Bind(engine::Fields& fields) {
    fields("nameLabel", nameLabel);
    fields("sexLabel", sexLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("operationLabel", operationLabel);
}

void SetPatientInfo::Start() { SetLabel(); }

void SetPatientInfo::OnEnable() { StartRoutine(LabelAtEndOfFrame()); }

engine::Routine SetPatientInfo::LabelAtEndOfFrame() {
    // Waiting for the end of the frame lets the card pick up data that is set later in the frame
    // that shows it.
    co_await engine::EndOfFrame();
    SetLabel();
}

std::string SetPatientInfo::OperationText() {
    const DataManager& data = *DataManager::Instance;
    Scence scene = OperationCamMov::CurrentScence();
    if (scene == Scence::Normal || scene == Scence::CTRoom) {
        // A negative level needs no scan. Otherwise a won scan gives the text, a lost one
        // `FailedCT` and an unfinished one `LackOfCT`.
        if ((data.finishCTGame && data.winCTGame) || data.curLevelIndex < 0) return data.operationStr;
        return data.finishCTGame ? FailedCT : LackOfCT;
    }
    // Level 10 still shows the text, 11 to 20 point to the scan, and 21 onward report that there
    // is none.
    if (data.curLevelIndex <= ToldLevels) return data.operationStr;
    return data.curLevelIndex <= ShownLevels ? AsShownInCT : LackOfCT;
}

void SetPatientInfo::SetLabel() {
    const DataManager& data = *DataManager::Instance;
    // These are copies, so the shared text keeps its "#" for the next call.
    std::string description = data.descriptionStr, operation = OperationText();
    if (const char* limb = LimbOf(DiseaseMgr::Instance->curDiseaseType)) {
        description = WithLimb(description, limb);
        operation = WithLimb(operation, limb);
    }
    if (nameLabel) nameLabel->SetText(data.patientName);
    if (sexLabel) sexLabel->SetText(data.patientSex);
    if (descriptionLabel) descriptionLabel->SetText(description);
    if (operationLabel) operationLabel->SetText(operation);
}
