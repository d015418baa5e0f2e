/*
 * Opens the credits page by wiring its close button and scaling the frame in; the close button
 * takes the same path as the escape key, so both ways out behave alike.
 */
#include "menus/ui_credits.h"

#include "core/button_base.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(UICredits);

void UICredits::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("crossBtn", crossBtn);
}

void UICredits::PanelStart() {
    InitAllButton();
    StartTweenScale(OpeningTime, frame.get());
}

void UICredits::InitAllButton() {
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
}

void UICredits::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
