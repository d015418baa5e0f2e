// The glands' lesson on level 5: the first time the camera arrives inside with the gland on screen, the nurse says
// that some organs come out by hand and a finger drags from the gland towards the far side. The clock and the
// bleeding wait for the player; a tap or a press anywhere ends the lesson for good and the overlay goes.
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/scene/object.h"

namespace {

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }
DataManager& Data() { return *DataManager::Instance; }

// An aid's lesson still at work after its overlay closed would lose its end if this one took the overlay.
bool AidLessonRunning() {
    const DataManager& data = Data();
    return data.isShowAEDTutorial || data.isShowAdrenalineTutorial || data.isShowBloodBagTutorial ||
           data.isShowSuperStypicTutorial || data.isShowExpertTutorial;
}

}  // namespace

void UITutorial::StartAdrenalExise(engine::vec3 screenFrom, engine::vec3 screenTo) {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui || Data().HasShowAdrenalExiseTutorial() || AidLessonRunning()) return;
    if (!ui->tutorialPanel) ui->EnableUIPanel(UIPanelType::Tutorial);
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay) return;
    overlay->ShowAdrenalExiseTutorial();
    if (overlay->curTutorialStep == AdrenalExise)
        overlay->SetMovStraightGesture(screenFrom, screenTo, engine::TweenStyle::Loop);
}

// The defibrillator's lesson keeps the overlay while it runs.
void UITutorial::ShowAdrenalExiseTutorial() {
    if (curTutorialStep >= ChuChanStart && curTutorialStep <= ChuChanFail) return;
    curTutorialStep = AdrenalExise;
    ShowBackBtn(true);
    ShowNurseLabel(LabelTextType::AdrenalExise);
    UIPlaying* screen = Screen();
    if (!screen) return;
    screen->SinglePauseTimer();
    screen->SinglePauseBleeding();
    if (screen->arrowScript) screen->arrowScript->HideToolAuto();
}

void UITutorial::OnAdrenalExiseTap() {
    if (UIPlaying* screen = Screen()) {
        screen->SingleStartTimer();
        screen->SingleStartBleeding();
    }
    HideGesture();
    HideNurseLabel();
    ShowBackBtn(false);
    Data().SetHasShowAdrenalExiseTutorial(true);
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(UIPanelType::Tutorial);
}
