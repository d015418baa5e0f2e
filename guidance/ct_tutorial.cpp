// The CT training's steps: the nurse shows how to push the bed, stops the first push that starts the scanner to
// explain the gauge, tells the scan's result over the case sheet and, after a won scan, reads the film with the
// player before the first real operation loads. A failed scan starts the push over without the pause.
#include <algorithm>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "guidance/ui_tutorial.h"
#include "operation/ct_result.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

namespace {

using Text = UITutorial::LabelTextType;
using Btn = UITutorial::DisplayBtnType;
using Gesture = UITutorial::GestureType;

UIPlaying* Screen() { return UIPlaying::Instance.ifAlive(); }

// The push hint strokes up the patient on the bed, from the knees to the chest, the way the bed goes in.
constexpr engine::vec3 kPushFrom{5.03f, 5.6f, 10.5f}, kPushTo{5.03f, 5.6f, 3.5f};

}  // namespace

void UITutorial::StartCTTraining(UIPlaying& screen) {
    if (screen.bedSpeedSlider) {
        if (engine::Object* gauge = screen.bedSpeedSlider->transform().parent().ifAlive())
            SetDisplayBtn(Btn::CTGame, *gauge);
    }
    if (screen.caseBtn) SetDisplayBtn(Btn::CaseBtn, *screen.caseBtn);
    ShowEx3Begin();
}

void UITutorial::ShowEx3Begin() {
    ShowBackBtn(true);
    HideGesture();
    ShowNurseLabel(Text::CTBegin);
    curTutorialStep = CTBegin;
}

void UITutorial::OnCTBackBtnStep() {
    UIPlaying* screen = Screen();
    switch (curTutorialStep) {
        case CTBegin: {
            backBtnResponse = false;
            ShowBackBtn(false);
            if (screen) screen->SingleStartTimer();
            if (OperationCamMov* cam = OperationCamMov::Current()) cam->LockFinger();
            HideNurseLabel();
            if (engine::Camera* camera = engine::Camera::main())
                SetMovStraightGesture(camera->WorldToScreenPoint(kPushFrom), camera->WorldToScreenPoint(kPushTo),
                                      engine::TweenStyle::Loop);
            break;
        }
        case CTStart:
            backBtnResponse = false;
            curTutorialStep = CTRule;
            ShowHighLightBtn(Btn::CTGame, Gesture::Null);
            ChangeLabel(Text::CTRule);
            Platform::Flurry_TutorialStep("CT_Start");
            break;
        case CTRule:
            backBtnResponse = false;
            GiveBtnBack(Btn::CTGame);
            HideNurseLabel();
            if (screen) screen->SingleStartTimer();
            ShowBackBtn(false);
            break;
        case CTResult:
            if (screen && screen->b_CTBedGameFail) {
                // Another push, without the pause at the scanner's start this time.
                curTutorialStep = CTBegin;
                backBtnResponse = true;
                hasTriedCtGame = true;
                screen->OnProfileCrossBtnClick(nullptr);
                return OnCTBackBtnStep();
            }
            ChangeLabel(Text::CTResultAnalysis);
            if (backBtn) {
                if (auto sprite = backBtn->GetComponent<engine::Sprite>()) sprite->SetColor({1, 1, 1, 0.01f});
            }
            curTutorialStep = CTAnylasis;
            SetHeartFlash();
            break;
        case CTAnylasis: {
            backBtnResponse = false;
            gameObject().SetActive(false);
            DataManager& data = *DataManager::Instance;
            data.curLevelIndex = 0;
            GameStore store = GameStore::Of(world());
            if (!store.Has(Key::ShowCTTutorial)) store.Mark(Key::ShowCTTutorial);
            if (UIManager* ui = UIManager::Instance.ifAlive()) ui->LoadScence("OperationScence");
            break;
        }
        default: break;
    }
}

void UITutorial::CTBedEntered() {
    UITutorial* overlay = Instance.ifAlive();
    UIPlaying* screen = Screen();
    if (!overlay || !screen) return;
    overlay->HideGesture();
    if (overlay->hasTriedCtGame) return;
    overlay->curTutorialStep = CTStart;
    overlay->ShowBackBtn(true);
    // The tap that ended the push before this one left the button deaf; this step has only the tap to go on.
    overlay->backBtnResponse = true;
    screen->SinglePauseTimer();
    overlay->ShowNurseLabel(Text::CTStart);
    screen->StopCTBedGame();
}

void UITutorial::CTScanEnded(bool failed) {
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay) return;
    overlay->ShowBackBtn(true);
    overlay->backBtnResponse = true;
    overlay->curTutorialStep = CTResult;
    overlay->ShowNurseLabel(failed ? Text::CTFail : Text::CTResult);
    // The film on the sheet is what the nurse will read with the player.
    UIPlaying* screen = Screen();
    bool registered = std::any_of(overlay->displayBtnList.begin(), overlay->displayBtnList.end(),
                                  [](const DisplayBtn& entry) { return entry.type == Btn::CTResult; });
    if (screen && screen->profile && !registered) {
        if (auto film = screen->profile->GetComponentInChildren<::CTResult>(true))
            overlay->SetDisplayBtn(Btn::CTResult, film->gameObject());
    }
}

// The heart on the film blinks while she says what the scan shows; without the film registered nothing blinks.
void UITutorial::SetHeartFlash() {
    auto it = std::find_if(displayBtnList.begin(), displayBtnList.end(),
                           [](const DisplayBtn& entry) { return entry.type == Btn::CTResult && entry.btnGo; });
    if (it == displayBtnList.end()) return;
    auto film = it->btnGo->GetComponent<::CTResult>();
    engine::Sprite* heart = film ? film->heart.ifAlive() : nullptr;
    if (!heart) return;
    auto& flash = engine::TweenColor::Begin(heart->gameObject(), HeartFlashTime, {1, 1, 1, HeartFlashAlpha});
    flash.from = {1, 1, 1, 1};
    flash.style = engine::TweenStyle::PingPong;
    flash.ResetToBeginning();
    flash.PlayForward();
}
