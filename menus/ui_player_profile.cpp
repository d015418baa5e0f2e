/*
 * Shows the player's statistics in a dialog and keeps its scrolling list layered above it.
 * PanelStart wires the close button, fills the labels once from DataManager and scales the frame
 * in; nothing here refreshes the figures while the dialog stays open.
 */
#include "menus/ui_player_profile.h"

#include <string>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"

ENGINE_COMPONENT(UIPlayerProfile);

void UIPlayerProfile::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("crossBtn", crossBtn);
    fields("operationCompletLabel", operationCompletLabel);
    fields("rescueCompleteLabel", rescueCompleteLabel);
    fields("deathLabel", deathLabel);
    fields("scrollViewPanel", scrollViewPanel);
    fields("scrollView", scrollView);
}

void UIPlayerProfile::PanelStart() {
    InitAllButton();
    UpdateData();
    // Only the frame is handed to the tween, not the whole panel.
    StartTweenScale(OpeningTime, frame.get());
    Platform::HideFeatureView();
}

void UIPlayerProfile::InitAllButton() {
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
}

void UIPlayerProfile::UpdateData() {
    const DataManager& data = *DataManager::Instance;
    // The three figures share this one total, so each reads as a part of the operations, such as
    // "3/12".
    std::string total = "/" + std::to_string(data.TotalOperationNum());
    if (auto* label = operationCompletLabel.ifAlive())
        label->SetText(std::to_string(data.OperationCompletenum()) + total);
    if (auto* label = rescueCompleteLabel.ifAlive()) label->SetText(std::to_string(data.RescueNum()) + total);
    if (auto* label = deathLabel.ifAlive()) label->SetText(std::to_string(data.DeathNum()) + total);
}

void UIPlayerProfile::OnPanelDepthSet() {
    // The depth is derived from the dialog's own, so it has to be set again whenever that changes;
    // otherwise the list could end up behind the dialog.
    if (auto* panel = scrollViewPanel.ifAlive()) panel->SetDepth(Depth() + 1);
}

void UIPlayerProfile::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
