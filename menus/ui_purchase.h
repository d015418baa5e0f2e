// The quantity dialog: buys a chosen number, 0 to 100, of one shop item at once.
//
// It sells `DataManager::curShopToolType` at `DataManager::curToolPrice` a unit. Plus and minus step the quantity,
// and repeat every 0.1 s once held for 0.5 s; the power saw and drill are bought one at a time, so they have no
// steppers. Confirm is on only while the cash covers a quantity above 0. The first purchase of a consumable
// starts the equip tutorial on the shop's bag tab and first cell.
#pragma once

#include "core/ui_panel_func.h"

class ButtonBase;
namespace engine {
class Label;
class Sprite;
class WidgetCollider;
}  // namespace engine

class UIPurchase : public UIPanelFunc {
public:
    static constexpr int MaxNum = 100;
    static constexpr float HoldDelay = 0.5f, RepeatInterval = 0.1f;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void PanelUpdate() override;

    void SetNum(int num);
    void OnPlusBtnClick(ButtonBase& btn);
    void OnMinusBtnClick(ButtonBase& btn);
    void OnConfirmBtnClick(ButtonBase& btn);
    void OnCrossBtnClick(ButtonBase& btn);

    engine::Handle<engine::Object> plusBtn, minusBtn, confirmBtn, crossBtn;
    engine::Handle<engine::Sprite> toolSprite, confirmBtnSprite;
    engine::Handle<engine::Label> numLabel, priceLabel;
    int curNum = 1;

private:
    struct Held {
        float time = 0;
        bool repeated = false;
    };
    void StepHeld(const engine::Handle<engine::Object>& btn, Held& held, int step);
    bool Stepped(Held& held);
    void SendFlurry(int num) const;
    void StartEquipTutorial() const;
    Held plusHeld_, minusHeld_;
};
