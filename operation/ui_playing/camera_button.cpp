// The camera button: it asks the operation camera to dive into the opened patient and, once inside, to come back
// out. The retractor binds the camera to the button's two events when it has opened a wound; until then, and
// after a move out, the button is grey.
#include "camera/operation_cam_mov.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace {

constexpr engine::Color Greyed{0.51f, 0.51f, 0.51f, 1};
constexpr engine::Color White{1, 1, 1, 1};

// On the first three levels the advice keeps the player inside until the key step and the steps inside are done.
constexpr int StepsInsideUntil[3] = {6, 8, 5};

}  // namespace

void UIPlaying::InitCamMovBtn() {
    if (!camMovBtn) return;
    camMovBtnBase = InitSingleButton(*camMovBtn);
    camMovBtnBase->OnClick = [this](ButtonBase&) { OnCamMovBtnClick(); };
    camMovBtnBase->Init(false, true, true);
    if (OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::CTRoom) {
        camMovBtn->SetActive(false);
        if (arrowScript) arrowScript->gameObject().SetActive(false);
        if (selectedTool) {
            if (auto parent = selectedTool->transform().parent()) parent->SetActive(false);
        }
        return;
    }
    DisableCamMovBtn();
}

void UIPlaying::OnCamMovBtnClick() {
    if (!canMovCam) return;
    const DataManager& data = *DataManager::Instance;
    int level = data.curLevelIndex;
    if (LeavesAdvisedOrder(level)) {
        if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::SBConfirm);
        return;
    }
    if (redArea) redArea->SetActive(false);
    isUsingExpert = false;
    HideStepAdvice();
    bool training = level == TrainingLevelA || level == TrainingLevelB;
    if (training) LeaveTrainingStepForTheMove(level);
    if (needAdvice && OperationCamMov::IsIn() && level >= 0 && level < 3 &&
        (!data.isKeyStepFinish() || adviceIndex < StepsInsideUntil[level])) {
        return;
    }
    HideDrawer();
    OperationCamMov* camera = OperationCamMov::Current();
    if (camera && camera->isMoving()) return;
    if (isIn && OnMovOutBtnClick.hasSubscribers()) {
        OnMovOutBtnClick.Raise();
        ShowCamMovPlus(true);
        DisableCamMovBtn();
        isIn = false;
    } else if (!isIn && OnMovInBtnClick.hasSubscribers()) {
        OnMovInBtnClick.Raise(camStartPos, camTarPos, camMidPos);
        ShowCamMovPlus(false);
        isIn = true;
    }
}

// The nurse's hint for the move has been followed: it goes while the camera moves, and the tutorial gives the button
// back when its step wants the camera to move again.
void UIPlaying::LeaveTrainingStepForTheMove(int level) {
    if (UITutorial* overlay = UITutorial::Instance.ifAlive()) {
        overlay->HideGesture();
        overlay->HideNurseLabel();
        if (level == TrainingLevelB) overlay->HideBackBtn();
    }
    if (!camMovBtn) return;
    if (auto collider = camMovBtn->GetComponent<engine::WidgetCollider>()) collider->SetEnabled(false);
}

// On the later guided levels a move into the patient before its steps, or out of it before they are done, leaves
// the advice's order.
bool UIPlaying::LeavesAdvisedOrder(int level) const {
    if (!needAdvice || level <= 2 || level > 9 || level % 4 == 3) return false;
    bool inside = OperationCamMov::IsIn();
    return (!inside && adviceIndex < needIn) || (inside && adviceIndex >= needIn && adviceIndex < needOut);
}

void UIPlaying::DisableCamMovBtn() {
    if (camMovBtnBase) camMovBtnBase->isActive = false;
    if (camMovBtnPlusSprite) camMovBtnPlusSprite->SetColor(Greyed);
    if (camMovBtnSprite) camMovBtnSprite->SetColor(Greyed);
}

void UIPlaying::EnableCamMovBtn() {
    if (camMovBtnBase) camMovBtnBase->isActive = true;
    if (camMovBtnPlusSprite) camMovBtnPlusSprite->SetColor(White);
    if (camMovBtnSprite) camMovBtnSprite->SetColor(White);
}

// The "+" shows while the button offers the way in.
void UIPlaying::ShowCamMovPlus(bool shown) {
    if (camMovBtnPlusSprite) camMovBtnPlusSprite->gameObject().SetActive(shown);
}
