/*
 * Wires the pack buttons and passes a tapped pack's index to the host for billing. Nothing is
 * credited here. Opening also pauses a running operation's clock through PauseOperationClock,
 * which does nothing when no operation is on screen.
 */
#include "menus/ui_cash.h"

#include "core/button_base.h"
#include "core/platform.h"
#include "core/playing_screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(UICash);

void PauseOperationClock() {
    if (PlayingScreen* playing = PlayingScreen::Current()) playing->PauseTimer();
}

void UICash::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("logoBtnList", logoBtnList);
    fields("valBtnList", valBtnList);
    fields("crossBtn", crossBtn);
}

void UICash::PanelStart() {
    InitAllButton();
    PauseOperationClock();
    StartTweenScale(OpeningTime, frame.get());
}

void UICash::InitAllButton() {
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
    // Pairs are wired up to the shorter list's end. Both buttons of a pair get the same index,
    // counted from 0, so either one bills the same pack.
    for (size_t i = 0; i < logoBtnList.size() && i < valBtnList.size(); i++) {
        for (auto* list : {&logoBtnList, &valBtnList}) {
            WireDialogButton((*list)[i], false, [this](ButtonBase* btn) { OnCashBtnClick(*btn); });
            if (auto* obj = (*list)[i].ifAlive()) obj->GetComponent<ButtonBase>()->index = int(i);
        }
    }
}

void UICash::OnCashBtnClick(ButtonBase& btn) { Platform::Billing(btn.index); }

void UICash::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
