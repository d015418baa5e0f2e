/*
 * Shows one of three pack pictures and a countdown, both taken from DataManager's offer clock.
 * PanelStart draws them at once, then a repeating call refreshes them each second and switches the
 * picture only when the window index changes. oldSaleIndex holds the window on display and also
 * picks the product to bill.
 */
#include "menus/ui_sale.h"

#include <algorithm>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "menus/ui_main_table.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

ENGINE_COMPONENT(UISale);

void UISale::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("adrenaline", adrenaline);
    fields("bloodBag", bloodBag);
    fields("superStypic", superStypic);
    fields("buyBtn", buyBtn);
    fields("crossBtn", crossBtn);
    fields("saleTimeLabel", saleTimeLabel);
}

void UISale::PanelStart() {
    InitAllButton();
    StartTweenScale(OpeningTime, frame.get());
    Platform::Flurry_LTOShow(2 - DataManager::Instance->curSaleIndex);
    // No window has index -1, so the first SetSaleTime call finds a change and sets the picture.
    oldSaleIndex = -1;
    Platform::HideFeatureView();
    SetSaleTime();
    InvokeRepeating([this] { SetSaleTime(); }, 1, 1);
}

void UISale::InitAllButton() {
    WireDialogButton(buyBtn, false, [this](ButtonBase* btn) { OnBuyBtnClick(*btn); });
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
}

void UISale::OnDestroy() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (ui && ui->PanelNum() == 0) Platform::ShowFeatureView();
}

void UISale::SetSaleTime() {
    DataManager& data = *DataManager::Instance;
    if (oldSaleIndex != data.curSaleIndex) {
        oldSaleIndex = data.curSaleIndex;
        SetCurSaleTool();
    }
    // The remainder is the time left in the current window alone; the floor at 0 covers a clock
    // that ran below zero. With 7384 seconds left the three parts are 2, 3 and 4.
    int left = std::max(0, data.leftSaleTime % DataManager::SingleSaleTime);
    if (auto* label = saleTimeLabel.ifAlive()) {
        label->SetText(UIMainTable::TwoDigits(left / 3600) + ":" + UIMainTable::TwoDigits(left / 60 % 60) + ":" +
                       UIMainTable::TwoDigits(left % 60));
    }
}

// Window 0 is the last: super styptic; window 1 adrenaline; window 2, the first two days, blood bags.
void UISale::SetCurSaleTool() {
    oldSaleIndex = std::clamp(oldSaleIndex, 0, 2);
    engine::Handle<engine::Object>* shown[] = {&superStypic, &adrenaline, &bloodBag};
    for (auto* item : shown)
        if (auto* obj = item->ifAlive()) obj->SetActive(false);
    if (auto* obj = shown[oldSaleIndex]->ifAlive()) obj->SetActive(true);
}

void UISale::OnBuyBtnClick(ButtonBase&) {
    Platform::Flurry_LTOBuy(2 - DataManager::Instance->curSaleIndex);
    // Bills the window on display, already clamped to 0 to 2, so the product is 11, 10 or 9 and
    // matches the picture even if the clock moved on since the last refresh.
    Platform::Billing(FirstSaleProduct - oldSaleIndex);
}

void UISale::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
