// The rate-the-game prompt: Yes opens the store's rating page, No and the cross only close it. The result screen
// opens it once in the player's life.
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;

class UIRating : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnYesBtnClick(ButtonBase& btn);
    void OnNoBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;  // what scales in
    engine::Handle<engine::Object> yesBtn, noBtn, crossBtnClick;
};
