// The case button and the case sheet. The button opens the sheet and stops the clock; its close button (and every
// screen or button that closes it) starts the clock again. The sheet shows the patient's card and the CT film with
// the case's finding; once the key step is done the case button pulses again and the signature (signature.cpp)
// takes taps.
#include <algorithm>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/ct_result.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

namespace {

// Where the sheet's template puts its parts, under the operation screen.
constexpr const char* kCaseBtnPath = "CaseSheet/CaseButton";
constexpr const char* kProfilePath = "CaseSheet/Sheet/Profile";
constexpr const char* kCrossPath = "CaseSheet/Sheet/Profile/CloseButton";
constexpr const char* kCtPath = "CaseSheet/Sheet/Profile/CT";
constexpr const char* kSignPath = "CaseSheet/Sheet/Profile/SignName";
constexpr const char* kPhotoPath = "CaseSheet/Sheet/Profile/Photo";

constexpr float kOpenSeconds = 0.2f;
constexpr float kPulseLow = 0.9f, kPulseHigh = 1.1f, kPulseSeconds = 0.3f;
constexpr int kPhotos = 12;  // one for each patient model
constexpr int kTrainingProfileDepth = 99, kTrainingBlockerDepth = 98;
constexpr int kSurtureFinishStep = 24, kCTResultStep = 30;  // the tutorial's steps that lead to the sheet

int Level() { return DataManager::Instance->curLevelIndex; }

// The tutorial overlay's step, or 0 without an overlay.
int TutorialStep() {
    UIManager* ui = UIManager::Instance.ifAlive();
    auto* overlay = ui ? dynamic_cast<const TutorialOverlay*>(ui->tutorialPanel.ifAlive()) : nullptr;
    return overlay ? overlay->CurrentStep() : 0;
}
bool Training() { return Level() == UIPlaying::TrainingLevelA || Level() == UIPlaying::TrainingLevelB; }

}  // namespace

void UIPlaying::BindCaseSheet(engine::Fields& fields) {
    fields("caseBtn", caseBtn);
    fields("profile", profile);
    fields("profileTweenPos", profileTweenPos);
    fields("profileTweenScale", profileTweenScale);
    fields("profileCrossBtn", profileCrossBtn);
    fields("ctBody", ctBody);
    fields("signName", signName);
    fields("isSignActive", isSignActive);
    fields("canSign", canSign);
    fields("SignAreaWidth", SignAreaWidth);
    fields("SignAreaHeight", SignAreaHeight);
    fields("scale", scale);
    fields("col", col);
    fields("hasShownTwoFinger", hasShownTwoFinger);
}

void UIPlaying::FindSignature() {
    auto find = [this](engine::Handle<engine::Object>& slot, const char* path) {
        if (!slot) slot = transform().Find(path);
    };
    find(caseBtn, kCaseBtnPath);
    find(profile, kProfilePath);
    find(profileCrossBtn, kCrossPath);
    find(signName, kSignPath);
    if (!ctBody) {
        if (auto ct = transform().Find(kCtPath)) ctBody = ct->GetComponent<engine::Sprite>();
    }
    if (signName) signBoxCollider = signName->GetComponent<engine::WidgetCollider>();
    isSignActive = Level() < 0;
    canSign = false;
}

// The case button from -3 up, the close button on regular levels, the signature everywhere but the CT training.
void UIPlaying::InitCaseSheetButtons() {
    auto wire = [this](const engine::Handle<engine::Object>& obj, bool newPage,
                       void (UIPlaying::*handler)(ButtonBase*)) {
        if (!obj) return;
        auto button = InitSingleButton(*obj);
        button->Init(newPage, true, true);
        button->OnClick = [this, handler](ButtonBase& btn) { (this->*handler)(&btn); };
    };
    if (Level() >= TrainingLevelB) wire(caseBtn, true, &UIPlaying::OnCaseBtnClick);
    if (Level() >= 0) wire(profileCrossBtn, false, &UIPlaying::OnProfileCrossBtnClick);
    if (Level() >= TrainingLevelB && Level() != -2) wire(signName, false, &UIPlaying::OnSignNameClick);
    if (profile) {
        profileTweenPos = profile->GetComponent<engine::TweenPosition>();
        profileTweenScale = profile->GetComponent<engine::TweenScale>();
        profile->SetActive(false);
    }
    PlayCaseBtnTweenScale();
}

bool UIPlaying::CaseSheetOpen() const { return profile && profile->activeSelf(); }
void UIPlaying::CloseCaseSheet() { OnProfileCrossBtnClick(nullptr); }
void UIPlaying::ShowCaseButton() {
    if (caseBtn) caseBtn->SetActive(true);
}

// The surgeon reads the case first: the sheet opens with the signature off.
void UIPlaying::OpenCaseSheetAtStart() {
    bool normal = OperationCamera::CurrentScence() == OperationCamera::ScenceName::Normal;
    if (!profile || Level() < 0 || Level() == 4 || !normal) return;
    OnCaseBtnClick(nullptr);
    if (signBoxCollider) signBoxCollider->SetEnabled(false);
}

// --- The case button and its pulse.

void UIPlaying::PlayCaseBtnTweenScale() {
    if (Level() < 1 || !caseBtn) return;
    auto tween = caseBtn->GetComponent<engine::TweenScale>();
    if (!tween) return;
    tween->from = engine::vec3(kPulseLow);
    tween->to = engine::vec3(kPulseHigh);
    tween->style = engine::TweenStyle::PingPong;
    tween->duration = kPulseSeconds;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void UIPlaying::StopCaseBtnTweenScale() {
    if (Level() != 1 && Level() != 2) return;
    if (!caseBtn) return;
    if (auto tween = caseBtn->GetComponent<engine::TweenScale>()) {
        tween->style = engine::TweenStyle::Once;
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    caseBtn->transform().SetLocalScale(engine::vec3(1));
}

void UIPlaying::OnCaseBtnClick(ButtonBase* btnBase) {
    if (!canResponse) return;
    // The signing advice gives way to the sheet that it sent the player to: its box would cover the signature.
    bool signingAdvice = caseResArea && caseResArea->activeSelf();
    if (caseResArea) caseResArea->SetActive(false);
    UISBTutorial* advice = UISBTutorial::Instance.ifAlive();
    if (signingAdvice && advice && advice->IsShown()) advice->HideAdvice();
    if (signBoxCollider) signBoxCollider->SetEnabled(true);
    StopCaseBtnTweenScale();
    UIManager* ui = UIManager::Instance.ifAlive();
    int step = TutorialStep();
    if (Level() == TrainingLevelB && step == kSurtureFinishStep) {
        if (profile) {
            if (auto panel = profile->GetComponent<engine::Panel>()) panel->SetDepth(kTrainingProfileDepth);
        }
        ui->SetDisableDepth(kTrainingBlockerDepth);
        Platform::Flurry_TutorialStep("SignName");
        DataManager::Instance->SetisKeyStepFinish(true);
        if (btnBase) btnBase->gameObject().SetActive(false);
        if (signName && signName->transform().childCount() > 0) signName->transform().GetChild(0)->SetActive(false);
    }
    // The CT training's nurse tells the result with the tutorial overlay; the step is reported here. The bed game
    // recorded its result just before it opened the sheet.
    if (Level() == -2 && step == kCTResultStep)
        Platform::Flurry_TutorialStep(b_CTBedGameFail ? "CT_Fail" : "CT_Finish");
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) registry->DisableToolCamera();
    canTimerWork = b_SinglerTimer = false;
    if (caseBtn) {
        if (auto clip = caseBtn->GetComponent<engine::Animation>()) clip->Stop();
    }
    if (!profile || CaseSheetOpen()) return;
    HideDrawer();
    ShowCaseSheet();
}

void UIPlaying::ShowCaseSheet() {
    DataManager& data = *DataManager::Instance;
    profile->SetActiveRecursively(true);
    // Opening the sheet counts the scan as done; a scan that the bed game failed stays failed, so that the card
    // says so.
    data.finishCTGame = true;
    if (!b_CTBedGameFail || OperationCamera::CurrentScence() != OperationCamera::ScenceName::CTRoom)
        data.winCTGame = true;
    ShowDiagnosis();
    DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive();
    auto photo = transform().Find(kPhotoPath);
    if (photo && disease) {
        if (auto sprite = photo->GetComponent<engine::Sprite>())
            sprite->SetSpriteName("photo_" + std::to_string(std::clamp(disease->patientIndex, 1, kPhotos)));
    }
    if (caseBtn) {
        if (auto tween = caseBtn->GetComponent<engine::TweenScale>()) {
            tween->from = tween->to = engine::vec3(1);
            tween->ResetToBeginning();
        }
    }
    if (signBoxCollider) signBoxCollider->SetEnabled(isSignActive);
    // The CT room never signs: its sheet keeps the hint over the signature.
    bool ctRoom = OperationCamera::CurrentScence() == OperationCamera::ScenceName::CTRoom;
    if (signName && signName->transform().childCount() > 0)
        signName->transform().GetChild(0)->SetActive(!isSignActive || ctRoom);
    if (Training() && signName && signName->transform().childCount() > 0)
        signName->transform().GetChild(0)->SetActive(false);
    profile->transform().SetLocalPosition(engine::vec3(0));
    if (profileTweenScale) {
        profileTweenScale->from = engine::vec3(OpeningScale);
        profileTweenScale->to = engine::vec3(1);
        profileTweenScale->duration = kOpenSeconds;
        profileTweenScale->ResetToBeginning();
        profileTweenScale->PlayForward();
    }
}

// The film's first child, the CT picture, marks the case's finding as soon as the sheet shows.
void UIPlaying::ShowDiagnosis() {
    if (!ctBody) return;
    ctBody->SetSpriteName("ct_beijing");
    if (ctBody->transform().childCount() == 0) return;
    auto overlay = ctBody->transform().GetChild(0);
    overlay->SetActive(true);
    if (auto picture = overlay->GetComponent<CTResult>()) {
        picture->InitState();
        picture->SetDisease();
    }
}

// Closing between the two signature taps ends the signing and undoes the zoom, so that the sheet opens again
// where it belongs.
void UIPlaying::OnProfileCrossBtnClick(ButtonBase*) {
    if (!CaseSheetOpen()) return;
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) registry->EnableToolCamera();
    if (canResponse) canTimerWork = b_SinglerTimer = true;
    if (canSign) {
        canSign = false;
        lastPos = engine::vec2(-1);
        ShowSignPrompt(true);
        for (engine::Tweener* tween : {static_cast<engine::Tweener*>(profileTweenPos.ifAlive()),
                                       static_cast<engine::Tweener*>(profileTweenScale.ifAlive())}) {
            if (tween) tween->SetEnabled(false);
        }
        profile->transform().SetLocalPosition(engine::vec3(0));
        profile->transform().SetLocalScale(engine::vec3(1));
    }
    profile->SetActiveRecursively(false);
    ShowZoomAdviceOnce();
}

// --- The key step.

void UIPlaying::SetSignNameState(bool active) {
    if (!active) return;
    isSignActive = true;
    PlayCaseBtnTweenScale();
}

// The signature opens, the step advice hides and the aid buttons refresh when the key step is done.
void UIPlaying::OnKeyStepFinish() {
    SetSignNameState(true);
    HideStepAdvice();
    RefreshAidButtons();
}
