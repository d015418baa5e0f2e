/*
 * Polls the host for whether its small exit interstitial is showing and moves the question and the
 * buttons to match. PanelStart requests the interstitial, places everything once and registers a
 * listener; FixedUpdate then repeats the check until escapeClick is set. No and the listener both
 * end in Close.
 */
#include "menus/ui_exit.h"

#include "core/button_base.h"
#include "core/platform.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(UIExit);

void UIExit::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("moreGameBtn", moreGameBtn);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
    fields("label", label);
    fields("labelAdsPosY", labelAdsPosY);
    fields("btnAdsPosY", btnAdsPosY);
    fields("labelNoAdsPosY", labelNoAdsPosY);
    fields("btnNoAdsPosY", btnNoAdsPosY);
}

void UIExit::PanelStart() {
    InitAllButton();
    StartTweenScale(OpeningTime, frame.get());
    Platform::Flurry_AdsShow();
    Platform::ShowFullScreenExitSmall();
    Platform::HideFeatureView();
    escapeClick = false;
    SetPos();
    Platform::RegisterFullScreenExitClosedListener(this, [this] { OnHideFullScreenSmall(); });
}

void UIExit::InitAllButton() {
    WireDialogButton(moreGameBtn, false, [this](ButtonBase* btn) { OnMoreGameBtnClick(*btn); });
    WireDialogButton(yesBtn, false, [this](ButtonBase* btn) { OnYesBtnClick(*btn); });
    WireDialogButton(noBtn, false, [this](ButtonBase* btn) { OnNoBtnClick(*btn); });
}

void UIExit::FixedUpdate() {
    // Once Close has set the flag the layout stays put, so hiding the interstitial does not make
    // the closing dialog jump to its other layout.
    if (!escapeClick) SetPos();
}

void UIExit::SetPos() {
    if (Platform::IsFullScreenSmallShowing())
        SetShowAdsPos();
    else
        SetClosePos();
}

void UIExit::SetShowAdsPos() { Place(labelAdsPosY, btnAdsPosY); }
void UIExit::SetClosePos() { Place(labelNoAdsPosY, btnNoAdsPosY); }

// The yes and no buttons share one parent, which moves them together.
void UIExit::Place(float labelY, float buttonsY) {
    if (auto* text = label.ifAlive()) text->transform().SetLocalPosition({0, labelY, 0});
    // The shared parent is reached through the yes button; without that button or its parent only
    // the label moves.
    engine::Object* buttons = yesBtn ? yesBtn->transform().rawParent() : nullptr;
    if (buttons) buttons->transform().SetLocalPosition({0, buttonsY, 0});
}

void UIExit::Close() {
    // Set before the interstitial is hidden, because FixedUpdate would otherwise see it gone and
    // move the contents.
    escapeClick = true;
    Platform::HideFullScreenSmall();
    OnEscapeKeyBtnClick();
}

void UIExit::OnHideFullScreenSmall() { Close(); }
void UIExit::OnYesBtnClick(ButtonBase&) { world().Quit(); }
void UIExit::OnNoBtnClick(ButtonBase&) { Close(); }
void UIExit::OnMoreGameBtnClick(ButtonBase&) {
    Platform::Flurry_MoreGames();
    Platform::ShowMoreGames();
}
