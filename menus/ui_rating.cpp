/*
 * Scales the prompt in, plays the page sound and wires three buttons that all end in
 * OnEscapeKeyBtnClick; Yes first asks Platform for the rating.
 */
#include "menus/ui_rating.h"

#include "core/audio_manager.h"
#include "core/button_base.h"
#include "core/platform.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(UIRating);

void UIRating::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
    fields("crossBtnClick", crossBtnClick);
}

void UIRating::PanelStart() {
    StartTweenScale(OpeningTime, frame.get());
    InitAllButton();
    AudioManager::Play(AudioManager::AudioType::S_Page);
}

void UIRating::InitAllButton() {
    WireDialogButton(yesBtn, false, [this](ButtonBase* btn) { OnYesBtnClick(*btn); });
    WireDialogButton(noBtn, false, [this](ButtonBase* btn) { OnNoBtnClick(*btn); });
    WireDialogButton(crossBtnClick, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
}

// The request goes out before the panel closes and its outcome is not looked at, so the prompt
// closes whether or not a rating page came up.
void UIRating::OnYesBtnClick(ButtonBase&) {
    Platform::Rating();
    OnEscapeKeyBtnClick();
}

void UIRating::OnNoBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
void UIRating::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
