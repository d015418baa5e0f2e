/*
 * Lets the player choose how many of the current shop tool to buy, and buys them. DataManager
 * supplies the tool, its unit price and the cash. Taps and held steppers all end in SetNum, which
 * keeps the amount in range and redraws the number, the price and the confirm button together.
 * Confirming pays, hands over the tools, reports the sale and closes the panel.
 */
#include "menus/ui_purchase.h"

#include <algorithm>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "menus/menu_seams.h"
#include "menus/shop_cell.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(UIPurchase);

namespace {

using Type = DataManager::ShopToolType;

// For these tools the steppers are hidden, so the amount stays at the 1 set on opening.
bool BoughtOnce(Type type) { return type == Type::ElecSaw || type == Type::Drill; }
// Relies on the numeric order of ShopToolType: reordering it changes which purchases can start the
// equip tutorial.
bool IsConsumable(Type type) { return int(type) >= 1 && int(type) <= 5; }

}  // namespace

void UIPurchase::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("plusBtn", plusBtn);
    fields("minusBtn", minusBtn);
    fields("confirmBtn", confirmBtn);
    fields("crossBtn", crossBtn);
    fields("toolSprite", toolSprite);
    fields("confirmBtnSprite", confirmBtnSprite);
    fields("numLabel", numLabel);
    fields("priceLabel", priceLabel);
}

void UIPurchase::PanelStart() {
    if (!DataManager::Instance) return;
    const DataManager& data = *DataManager::Instance;
    InitAllButton();
    StartTweenScale(0.2f);
    if (auto* sprite = toolSprite.ifAlive()) sprite->SetSpriteName(ShopCell::GetSpriteName(data.curShopToolType));
    bool steppers = !BoughtOnce(data.curShopToolType);
    if (auto* plus = plusBtn.ifAlive()) plus->SetActive(steppers);
    if (auto* minus = minusBtn.ifAlive()) minus->SetActive(steppers);
    // Goes through SetNum so that the labels and the confirm button match the cash at hand from
    // the start.
    SetNum(1);
}

void UIPurchase::InitAllButton() {
    // Missing buttons are skipped, so a layout may leave any of them out.
    auto wire = [this](engine::Object* obj, void (UIPurchase::*handler)(ButtonBase&)) {
        if (!obj) return;
        auto button = InitSingleButton(*obj);
        button->Init(false, true, true);
        button->OnClick = [this, handler](ButtonBase& btn) { (this->*handler)(btn); };
    };
    wire(plusBtn.ifAlive(), &UIPurchase::OnPlusBtnClick);
    wire(minusBtn.ifAlive(), &UIPurchase::OnMinusBtnClick);
    wire(confirmBtn.ifAlive(), &UIPurchase::OnConfirmBtnClick);
    wire(crossBtn.ifAlive(), &UIPurchase::OnCrossBtnClick);
}

void UIPurchase::SetNum(int num) {
    const DataManager& data = *DataManager::Instance;
    // Zero is a permitted amount; it only turns the confirm button off.
    curNum = std::clamp(num, 0, MaxNum);
    // Multiplied in 64 bits so that a large price cannot overflow. At 300 each with 1000 cash, 3
    // cost 900 and can be confirmed, while 4 cost 1200 and cannot.
    int64_t total = int64_t(curNum) * data.curToolPrice;
    if (auto* label = numLabel.ifAlive()) label->SetText(std::to_string(curNum));
    if (auto* label = priceLabel.ifAlive()) label->SetText("$" + std::to_string(total));
    bool affordable = curNum > 0 && total <= data.CashNum();
    if (auto* sprite = confirmBtnSprite.ifAlive()) sprite->SetSpriteName(affordable ? "btn_green" : "btn_grey");
    if (auto* confirm = confirmBtn.ifAlive()) {
        // The grey sprite is only a look; disabling the collider is what keeps taps from reaching
        // the button.
        if (auto area = confirm->GetComponent<engine::WidgetCollider>()) area->SetEnabled(affordable);
    }
}

// A held stepper repeats; the click that ends a repeating hold adds no further step.
void UIPurchase::PanelUpdate() {
    // SetNum dereferences DataManager, so held steppers are ignored without it.
    if (!DataManager::Instance) return;
    StepHeld(plusBtn, plusHeld_, 1);
    StepHeld(minusBtn, minusHeld_, -1);
}

void UIPurchase::StepHeld(const engine::Handle<engine::Object>& btn, Held& held, int step) {
    engine::Object* obj = btn.ifAlive();
    auto button = obj ? obj->GetComponent<ButtonBase>() : nullptr;
    // Release resets the time but leaves the repeated flag set, because the click that ends the
    // hold still has to read it in Stepped.
    if (!button || !button->m_ButtonIsPressed) {
        held.time = 0;
        return;
    }
    // Steps due by a time held: the first when the hold delay is reached, then one every interval.
    auto due = [](float t) { return t < HoldDelay ? 0 : 1 + int((t - HoldDelay) / RepeatInterval); };
    // Comparing the steps due before and after the frame loses none on a slow one. With a delay of
    // 0.5 and an interval of 0.1, going from 0.45 to 0.72 raises the count from 0 to 3, so three
    // steps are made.
    int before = due(held.time);
    // Unscaled time keeps the repeat rate independent of the game's time scale.
    held.time += world().time().unscaledDeltaTime;
    int steps = due(held.time) - before;
    for (int i = 0; i < steps; i++) SetNum(curNum + step);
    if (steps > 0) held.repeated = true;
}

// Tells a click handler whether to add its own step: true after a plain tap, false after a hold
// that already repeated. Reading clears the flag, so the next tap counts again.
bool UIPurchase::Stepped(Held& held) {
    bool repeated = held.repeated;
    held.repeated = false;
    return !repeated;
}

void UIPurchase::OnPlusBtnClick(ButtonBase&) {
    if (Stepped(plusHeld_)) SetNum(curNum + 1);
}

void UIPurchase::OnMinusBtnClick(ButtonBase&) {
    if (Stepped(minusHeld_)) SetNum(curNum - 1);
}

void UIPurchase::OnCrossBtnClick(ButtonBase&) { UIManager::Instance->DisableUIPanel(curPanelType); }

void UIPurchase::OnConfirmBtnClick(ButtonBase&) {
    DataManager& data = *DataManager::Instance;
    int64_t total = int64_t(curNum) * data.curToolPrice;
    // Checked again at the moment of paying, so a sum that no longer fits the cash leaves
    // everything untouched.
    if (curNum <= 0 || total > data.CashNum()) return;
    data.AddCashNum(-total);
    data.SetToolNum(data.curShopToolType, curNum);
    // Marks the tool counts as changed, after the new amount has been handed over.
    data.SetisShopToolNumDirty(true);
    SendFlurry(curNum);
    // The tutorial is enabled before this panel closes, and only for a first purchase from the
    // consumable range.
    if (IsConsumable(data.curShopToolType) && data.IsFirstBuyShopTool()) StartEquipTutorial();
    UIManager::Instance->DisableUIPanel(curPanelType);
}

void UIPurchase::StartEquipTutorial() const {
    const DataManager& data = *DataManager::Instance;
    UIManager::Instance->EnableUIPanel(UIPanelType::Tutorial);
    TutorialHints* hints = TutorialHints::Current();
    if (!hints) return;
    // The bag and equip buttons are reached through DataManager. One that is gone is skipped, and
    // the tutorial still starts.
    if (auto* bag = data.bagBtn.ifAlive()) hints->SetDisplayBtn(TutorialHints::BagBtn, *bag);
    if (auto* equip = data.equipBtn.ifAlive()) hints->SetDisplayBtn(TutorialHints::EquipBtn, *equip);
    hints->ShowEquipToolTutorial();
}

// Each tool has its own event, which carries the amount bought; a type without a case reports
// nothing.
void UIPurchase::SendFlurry(int num) const {
    switch (DataManager::Instance->curShopToolType) {
        case Type::Knife: return Platform::Flurry_BuyScalpel(num);
        case Type::NeedleA: return Platform::Flurry_BuyNarcotic(num);
        case Type::Tweezers: return Platform::Flurry_BuyForceps(num);
        case Type::Spray: return Platform::Flurry_BuyStyptic(num);
        case Type::Bandage: return Platform::Flurry_BuyGauze(num);
        case Type::ElecSaw: return Platform::Flurry_BuySaw(num);
        case Type::Drill: return Platform::Flurry_BuyDrill(num);
        case Type::AED: return Platform::Flurry_BuyAED(num);
        case Type::BloodBag: return Platform::Flurry_BuyBloodBag(num);
        case Type::NeedleB: return Platform::Flurry_BuyEpinephrine(num);
        case Type::SuperStyptic: return Platform::Flurry_BuySuperStypic(num);
        default: return;
    }
}
