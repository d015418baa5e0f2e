// The two dialogs of advice mode.
//
// `UISBWarning` opens when the surgeon leaves the advised order (another tool, a cut off the line, the camera too
// early). Yes drops the advice; No goes back: the step before the dive on the later levels, or, on the first two
// levels with the scalpel in hand, the cut itself with the health and bleeding from before it. Either way ends
// with the instrument put down. The back key closes it without either.
//
// `UISBAdvice` opens from the nurse button once the advice has been dropped: Yes starts the operation again with
// advice for one energy, through the same checks as any start.
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;

class UISBWarning : public UIPanelFunc {
public:
    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnDestroy() override;
    void OnYesBtnClick();
    void OnNoBtnClick();

    engine::Handle<engine::Object> frame, yesBtn, noBtn;
    int oldAdvice = 0;

private:
    void UndoCut();
};

class UISBAdvice : public UIPanelFunc {
public:
    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnYesBtnClick();
    void OnNoBtnClick();

    engine::Handle<engine::Object> frame, yesBtn, noBtn;
};
