// The credits: who made the game and what it is made with, on a page with a close button.
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;

class UICredits : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;  // what scales in
    engine::Handle<engine::Object> crossBtn;
};
