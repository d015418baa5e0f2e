// The adrenal drag-out lesson: the first dive of level 5 that finds the gland on the screen holds the clock and the
// bleeding while the nurse says that some organs are dragged out, not cut, and a finger drags from the gland
// towards the far corner. Her tap (or a press) lets the operation go on and the overlay goes.
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"

namespace {

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }
DataManager& Data() { return *DataManager::Instance; }

}  // namespace

void UITutorial::StartAdrenalExise(engine::vec3 glandOnScreen, engine::vec3 dragTo) {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui || Data().HasShowAdrenalExiseTutorial()) return;
    bool opened = !ui->tutorialPanel;
    ui->EnableUIPanel(UIPanelType::Tutorial);
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay) return;
    if (!overlay->ShowAdrenalExiseTutorial()) {
        // Another lesson holds the overlay: this one waits for a later dive.
        if (opened) ui->DisableUIPanel(UIPanelType::Tutorial);
        return;
    }
    overlay->SetMovStraightGesture(glandOnScreen, dragTo, engine::TweenStyle::Loop);
}

bool UITutorial::ShowAdrenalExiseTutorial() {
    if (curTutorialStep != None && curTutorialStep != Null) return false;
    curTutorialStep = AdrenalExise;
    ShowBackBtn(true);
    ShowNurseLabel(LabelTextType::AdrenalExise);
    if (UIPlaying* screen = Screen()) {
        screen->SinglePauseTimer();
        screen->SinglePauseBleeding();
    }
    return true;
}

void UITutorial::EndAdrenalExise() {
    if (UIPlaying* screen = Screen()) {
        screen->SingleStartTimer();
        screen->SingleStartBleeding();
    }
    HideGesture();
    HideNurseLabel();
    ShowBackBtn(false);
    Data().SetHasShowAdrenalExiseTutorial(true);
    curTutorialStep = Null;
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(UIPanelType::Tutorial);
}
