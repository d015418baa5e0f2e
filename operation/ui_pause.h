// The pause dialog of an operation: resume, the settings and giving up. The pause button froze game time before
// it opened; resuming (button or back key) lets time run again, and on a regular level the registry's empty stack
// restarts the clock. While it is open the host's feature view shows.
#pragma once

#include "core/ui_panel_func.h"

class UIPause : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnEscapeKeyBtnClick() override { OnResumeBtnClick(nullptr); }
    void OnDestroy() override;

    void OnResumeBtnClick(ButtonBase* btn);
    void OnSettingBtnClick(ButtonBase* btn);
    void OnGiveUpBtnClick(ButtonBase* btn);

    engine::Handle<engine::Object> frame, resumeBtn, settingBtn, giveUpBtn;
};

// Giving up for sure: yes opens the fail screen over the open dialogs, no (or the back key) closes this one.
class UIGiveUpConfirm : public UIPanelFunc {
public:
    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;

    void OnYesBtnClick(ButtonBase* btn);
    void OnNoBtnClick(ButtonBase* btn);

    engine::Handle<engine::Object> frame, yesBtn, noBtn;
};
