// The operation screen's side of the two timing games on its gauge (gauge.h has the rules). In the CT room the bed
// (CTBedMov) fills the bar from the finger and this screen sways the box and records the scan; in an operation the
// defibrillator starts the charge game, which fills the bar by itself until a tap on the operating area shocks.
#include <algorithm>

#include "camera/operation_cam_mov.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace {

using Scence = OperationCamMov::ScenceName;
using Sound = AudioManager::AudioType;

constexpr const char* kCTBarSprite = "huadongtiao";
constexpr const char* kChargeBarSprite = "xuetiao";
constexpr const char* kShakeClip = "ChuChanShake";
constexpr float kShockPause = 1;  // seconds after a shock before the charge goes on and the camera returns
constexpr float kHitHealth = 500, kMissHealth = 300;
constexpr engine::vec3 kCTCaseBtnPos{198, 238, 0};
constexpr int kOutsideOnlyLayer = OperationCamMov::OutsideOnlyLayer;

int Level() { return DataManager::Instance->curLevelIndex; }
bool InCTRoom() { return OperationCamMov::CurrentScence() == Scence::CTRoom; }
bool TutorialShown() {
    UIManager* ui = UIManager::Instance.ifAlive();
    return ui && ui->tutorialPanel;
}

}  // namespace

void UIPlaying::BindGauge(engine::Fields& fields) {
    fields("bedSpeedSlider", bedSpeedSlider);
    fields("bedSpeedSprite", bedSpeedSprite);
    fields("CTGameTarArea", CTGameTarArea);
    fields("CTGameTarAreaHeight", CTGameTarAreaHeight);
    fields("ctGameAmplitude", ctGameAmplitude);
    fields("ctGameOffset", ctGameOffset);
    fields("b_StartCTBedGame", b_StartCTBedGame);
    fields("b_CTBedGameFail", b_CTBedGameFail);
    fields("b_StartChuChanGame", b_StartChuChanGame);
    fields("f_ChuChanGameCeof", f_ChuChanGameCeof);
    fields("b_ChuChanGameDir", b_ChuChanGameDir);
    fields("pushTime", pushTime);
    fields("oriCamPos", oriCamPos);
    fields("oriCamEuler", oriCamEuler);
    fields("oriCamPosState", oriCamPosState);
}

engine::Object* UIPlaying::GaugeGroup() const {
    if (!bedSpeedSlider) return nullptr;
    return bedSpeedSlider->transform().parent().ifAlive();
}

void UIPlaying::ShowGauge(bool shown) {
    if (engine::Object* group = GaugeGroup()) group->SetActiveRecursively(shown);
}

// The box's size and rest are set when the buttons are wired; the CT room then gives the screen to the gauge.
void UIPlaying::InitGauge() {
    int height = gauge::TrainingBox;
    if (Level() >= 0) {
        bool firstCharge = !DataManager::Instance->HasShowChuChanTutorial() && !InCTRoom();
        height = firstCharge ? gauge::FirstChargeBox : gauge::BoxHeight(Level());
    }
    gauge::Box box = gauge::MakeBox(height);
    CTGameTarAreaHeight = box.half;
    ctGameAmplitude = box.amplitude;
    ctGameOffset = box.offset;
    if (CTGameTarArea) {
        // The box's sprite is turned across the bar, so its height lies along it.
        if (auto sprite = CTGameTarArea->GetComponent<engine::Sprite>()) sprite->SetDimensions(sprite->width(), height);
        float x = Level() < 0 ? CTGameTarArea->transform().localPosition().x : box.Rest();
        CTGameTarArea->transform().SetLocalPosition({x, 0, 0});
    }
    if (!InCTRoom()) return ShowGauge(false);
    for (auto name : {"Drawer", "CameraSlot", "InHand"}) {
        if (auto part = transform().Find(name)) part->SetActive(false);
    }
    ShowGauge(true);
    if (bedSpeedSprite) bedSpeedSprite->SetSpriteName(kCTBarSprite);
    if (caseBtn) caseBtn->transform().SetLocalPosition(kCTCaseBtnPos);
    b_CTBedGameFail = false;
}

void UIPlaying::SetBedSpeedSlider(float ceof) {
    if (bedSpeedSlider) bedSpeedSlider->SetFillAmount(std::clamp(ceof, 0.0f, 1.0f));
}

float UIPlaying::GaugeFill() const { return bedSpeedSlider ? bedSpeedSlider->fillAmount() : 0; }

// --- The CT bed.

void UIPlaying::StartCTBedGame() {
    b_StartCTBedGame = true;
    if (bedSpeedSprite) bedSpeedSprite->SetSpriteName(kCTBarSprite);
}

void UIPlaying::StopCTBedGame() { b_StartCTBedGame = false; }

void UIPlaying::CTBedStep() {
    if (!b_StartCTBedGame || !CTGameTarArea) return;
    gauge::Box box{0, CTGameTarAreaHeight, ctGameAmplitude, ctGameOffset};
    CTGameTarArea->transform().SetLocalPosition({box.SwayX(world().time().time), 0, 0});
}

// The bed is in the scanner. In the CT training the nurse tells the result over the sheet.
void UIPlaying::CTBedGameFinish() {
    DataManager& data = *DataManager::Instance;
    data.finishCTGame = true;
    data.winCTGame = !b_CTBedGameFail;
    if (Level() >= 0 && data.winCTGame) {
        data.SetCTNumber(data.CTNumber() + 1);
        data.SetTodayCTNum(data.TodayCTNum() + 1);
    }
    if (Level() < 0) UITutorial::CTScanEnded(b_CTBedGameFail);
    OnCaseBtnClick(nullptr);
}

// --- The defibrillator's charge.

void UIPlaying::StartChuChanGame() {
    b_StartChuChanGame = true;
    b_ChuChanGameDir = true;
    AudioManager::Play(Sound::S_Electric2);
    if (bedSpeedSprite) bedSpeedSprite->SetSpriteName(kChargeBarSprite);
    f_ChuChanGameCeof = 0;
    pushTime = -2;
    SetBedSpeedSlider(0);
    ShowGauge(true);
}

void UIPlaying::StopChuChanGame() {
    b_StartChuChanGame = false;
    AudioManager::Stop(Sound::S_Electric2);
    ShowGauge(false);
}

void UIPlaying::DefibrillatorStep() {
    if (!b_StartChuChanGame) return;
    double now = world().time().time;
    if (now - pushTime < kShockPause) return;
    AudioManager::Play(Sound::S_Electric2);
    gauge::Charge charge{f_ChuChanGameCeof, b_ChuChanGameDir};
    charge.Step(world().time().deltaTime);
    f_ChuChanGameCeof = charge.value;
    b_ChuChanGameDir = charge.rising;
    SetBedSpeedSlider(charge.Fill());
    const engine::Input& input = world().input();
    bool tapped = input.touchCount() == 1 && input.GetTouch(0).phase == engine::TouchPhase::Began;
    if (tapped && CanToolUsed) Shock();
}

void UIPlaying::Shock() {
    AudioManager::Stop(Sound::S_Electric2);
    AudioManager::Play(Sound::S_Electric);
    if (engine::Camera* camera = engine::Camera::main()) {
        if (auto clip = camera->gameObject().GetComponent<engine::Animation>()) clip->Play(kShakeClip);
    }
    pushTime = world().time().time;
    ShockEffect();
    if (DataManager::Instance->isShowAEDTutorial) return;
    OnToolCancelBtnClick();
    RefreshAidButtons();
    StartRoutine(ReturnCameraAfterShock());
}

// In the defibrillator's tutorial a miss costs nothing and the game goes on; its nurse tells the result when the
// tutorial comes.
void UIPlaying::ShockEffect() {
    float width = bedSpeedSprite ? float(bedSpeedSprite->width()) : float(gauge::BarWidth);
    float boxX = CTGameTarArea ? CTGameTarArea->transform().localPosition().x : 0;
    DataManager& data = *DataManager::Instance;
    if (gauge::ShockHits(GaugeFill(), width, boxX, CTGameTarAreaHeight)) {
        data.SetHasUsedAED(true);
        data.SetTodayChuChanNum(data.TodayChuChanNum() + 1);
        SetCurHalth(CurHalth() + kHitHealth);
        UITutorial::ShockResult(true);
    } else {
        UITutorial::ShockResult(false);
        if (TutorialShown()) return;
        SetCurHalth(CurHalth() - kMissHealth);
    }
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->SetMovBackState(true);
}

// The view that the defibrillator took comes back once the shock has shaken it.
engine::Routine UIPlaying::ReturnCameraAfterShock() {
    co_await engine::Seconds(kShockPause);
    SingleStartBleeding();
    if (OperationCamMov* camera = OperationCamMov::Current()) {
        camera->transform().SetPosition(oriCamPos);
        camera->transform().SetEulerAngles(oriCamEuler);
        camera->isIn = oriCamPosState;
        if (oriCamPosState) camera->SetMaskAvalaible();
    }
    for (auto* collider : {arrowBoxCollider.ifAlive(), toolCancelBoxCollider.ifAlive()}) {
        if (collider) collider->SetEnabled(true);
    }
    if (shopBtn) {
        if (auto collider = shopBtn->GetComponent<engine::WidgetCollider>()) collider->SetEnabled(true);
    }
    if (scrollView) scrollView->SetEnabled(true);
    Scence scene = OperationCamMov::CurrentScence();
    if (scene != Scence::Ambulance && scene != Scence::BattlefiledHospital) co_return;
    if (engine::Camera* camera = engine::Camera::main()) camera->cullingMask &= ~(1 << kOutsideOnlyLayer);
}
