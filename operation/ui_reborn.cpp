/*
 * Runs a countdown that ends either in the fail screen or in a revived patient. PanelStart sets
 * the time, pauses the operation's timer and registers for video results; PanelUpdate drains the
 * time and takes the cross's path at zero. The video button sets videoAsked_, which OnVideoFinish
 * checks before it restores health and restarts the timer. Both endings close the panel by
 * curPanelType.
 */
#include "operation/ui_reborn.h"

#include <algorithm>

#include "core/platform.h"
#include "core/ui_manager.h"
#include "operation/ui_pause.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/progress_bar.h"

ENGINE_COMPONENT(UIReborn);

void UIReborn::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("crossBtn", crossBtn);
    fields("videoBtn", videoBtn);
    fields("slider", slider);
    fields("remainTime", remainTime);
    fields("timerActive", timerActive);
}

void UIReborn::PanelStart() {
    StartTweenScale(UIPause::OpeningTime, frame.get());
    InitAllButton();
    Platform::SetVideoStateListener(this, [this] { OnVideoFinish(); });
    remainTime = OfferSeconds;
    timerActive = true;
    if (UIPlaying* playing = UIPlaying::Instance.ifAlive()) playing->PauseTimer();
}

void UIReborn::InitAllButton() {
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(btn); });
    WireDialogButton(videoBtn, false, [this](ButtonBase* btn) { OnVideoBtnClick(btn); });
}

// The listener captures this, so it has to be unregistered before the panel is gone.
void UIReborn::OnDestroy() { Platform::RemoveVideoStateListener(this); }

void UIReborn::PanelUpdate() {
    if (!timerActive) return;
    // Clamped at 0, so the bar's value stays between 0 and 1: 2.5 seconds left of 5 gives 0.5.
    remainTime = std::max(0.0f, remainTime - world().time().deltaTime);
    if (remainTime <= 0) timerActive = false;
    if (auto* bar = slider.ifAlive()) bar->SetValue(remainTime / OfferSeconds);
    // Runs after the bar has been set to 0, and only once, since the check at the top returns on
    // later frames.
    if (!timerActive) OnCrossBtnClick(nullptr);
}

// The fail screen opens before the offer closes, so an observation waiting for the offer finds the operation
// settled.
void UIReborn::OnCrossBtnClick(ButtonBase*) {
    timerActive = false;
    if (UIPlaying* playing = UIPlaying::Instance.ifAlive()) playing->OpenResult(UIPanelType::GameFail);
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(curPanelType);
}

void UIReborn::OnVideoBtnClick(ButtonBase*) {
    if (videoBtn) videoBtn->SetActive(false);
    // With the countdown stopped, the time cannot run out and open the fail screen while the video
    // plays.
    timerActive = false;
    videoAsked_ = true;
    Platform::DisplayVideoAds(Platform::AwardType::Reborn, true);
}

// Only the video that this offer asked for revives. The bleeding rate stays as it was: the revived patient goes on
// losing health at the same rate.
void UIReborn::OnVideoFinish() {
    UIPlaying* playing = UIPlaying::Instance.ifAlive();
    if (!videoAsked_ || Platform::vedioAward != Platform::AwardType::Reborn || !playing) return;
    playing->handleFail = false;
    playing->SetCurHalth(RevivedHealth);
    playing->StartTimer();
    UIManager* ui = UIManager::Instance.ifAlive();
    if (ui) ui->DisableUIPanel(UIPanelType::Tutorial);
    playing->SingleStartBleeding();
    playing->HideBanner();
    if (ui) ui->DisableUIPanel(curPanelType);
}
