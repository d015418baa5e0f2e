/*
 * Runs the pause dialog and its give-up confirmation, two panels that wire their buttons on start
 * and ask the UI manager to open or close panels by type. Pausing pushes the tutorial panel back
 * and shows the feature view; resuming restores the panel's depth, game time and, under a
 * tutorial, the clock. Giving up leads from the first dialog to the second, and from there to the
 * fail screen.
 */
#include "operation/ui_pause.h"

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(UIPause);
ENGINE_COMPONENT(UIGiveUpConfirm);

namespace {

// A negative level index marks training; the data manager must exist when this is called.
bool Training() { return DataManager::Instance->curLevelIndex < 0; }

}  // namespace

// --- Pause.

void UIPause::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("resumeBtn", resumeBtn);
    fields("settingBtn", settingBtn);
    fields("giveUpBtn", giveUpBtn);
}

// On the training operations the tutorial overlay steps back behind the dialog.
void UIPause::PanelStart() {
    StartTweenScale(OpeningTime, frame.get());
    InitAllButton();
    UIManager* ui = UIManager::Instance.ifAlive();
    // Depth 0 lasts until OnResumeBtnClick sets TutorialDepth again, so the two places must keep
    // the same condition.
    if (Training() && ui && ui->tutorialPanel) ui->tutorialPanel->SetDepth(0);
    Platform::ShowFeatureView();
}

void UIPause::InitAllButton() {
    // The handlers capture this panel by raw pointer, so they must not run after it is gone.
    WireDialogButton(resumeBtn, false, [this](ButtonBase* btn) { OnResumeBtnClick(btn); });
    WireDialogButton(settingBtn, true, [this](ButtonBase* btn) { OnSettingBtnClick(btn); });
    WireDialogButton(giveUpBtn, true, [this](ButtonBase* btn) { OnGiveUpBtnClick(btn); });
}

// Hiding here rather than in the resume handler pairs with the show in PanelStart however the
// panel comes to be destroyed.
void UIPause::OnDestroy() { Platform::HideFeatureView(); }

// Under a tutorial the registry does not restart the clock, so the clock's state at the pause comes back here.
void UIPause::OnResumeBtnClick(ButtonBase*) {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (Training() && ui && ui->tutorialPanel) ui->tutorialPanel->SetDepth(UIManager::TutorialDepth);
    // The scale is set to 1 outright, not to a remembered value.
    world().time().timeScale = 1;
    UIPlaying* playing = UIPlaying::Instance.ifAlive();
    // A clock that was already held when the pause began stays held, since oldTimerState is then
    // false.
    if (playing && playing->oldTimerState && ui && ui->tutorialPanel) playing->StartTimer();
    if (ui) ui->DisableUIPanel(curPanelType);
}

void UIPause::OnSettingBtnClick(ButtonBase*) {
    // Time scale and clock are left alone, so opening the settings does not resume the operation.
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::Setting);
}

void UIPause::OnGiveUpBtnClick(ButtonBase*) {
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::GiveUpComfirm);
}

// --- Give-up confirmation.

void UIGiveUpConfirm::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
}

void UIGiveUpConfirm::PanelStart() {
    StartTweenScale(UIPause::OpeningTime, frame.get());
    InitAllButton();
}

void UIGiveUpConfirm::InitAllButton() {
    WireDialogButton(yesBtn, false, [this](ButtonBase* btn) { OnYesBtnClick(btn); });
    WireDialogButton(noBtn, false, [this](ButtonBase* btn) { OnNoBtnClick(btn); });
}

// The operation is settled once, so giving up after its result changes nothing.
void UIGiveUpConfirm::OnYesBtnClick(ButtonBase*) {
    // With a live operation screen the result goes through its OpenResult; the fail panel is
    // opened directly only when there is no such screen.
    if (UIPlaying* playing = UIPlaying::Instance.ifAlive()) return playing->OpenResult(UIPanelType::GameFail);
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->EnableUIPanel(UIPanelType::GameFail);
}

void UIGiveUpConfirm::OnNoBtnClick(ButtonBase*) {
    if (UIManager* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(curPanelType);
}
