// The limited-time offer: the aid pack of the current two-day window, bought with real money.
//
// The offer runs in three windows counted down by the main table's offer clock: blood bags first, then adrenaline,
// then super styptic. The dialog only reads that clock, once a second, and shows the window's pack and the time
// left in it; a bought pack ends its window and the grant closes the dialog.
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;
namespace engine {
class Label;
}

class UISale : public UIPanelFunc {
public:
    static constexpr float OpeningTime = 0.2f;
    static constexpr int FirstSaleProduct = 11;  // window 0 bills "sale_3"; later windows the products before it

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnDestroy() override;
    void SetSaleTime();
    void SetCurSaleTool();
    void OnBuyBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> frame;  // what scales in
    engine::Handle<engine::Object> adrenaline, bloodBag, superStypic, buyBtn, crossBtn;
    engine::Handle<engine::Label> saleTimeLabel;
    int oldSaleIndex = -1;
};
