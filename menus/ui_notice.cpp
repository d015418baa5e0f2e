/*
 * Prices the slot that DataManager holds as current and, on Yes, takes the cash and records the
 * unlock. The price is worked out once in PanelStart, so the sum charged is the one on the label.
 * curLevelIndex and singleLevel must therefore already name the tapped slot when the panel starts.
 */
#include "menus/ui_notice.h"

#include <algorithm>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/ui_manager.h"
#include "menus/single_level.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

ENGINE_COMPONENT(UINotice);

void UINotice::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
    fields("noticeLabel", noticeLabel);
    fields("ahead", ahead);
    fields("behind", behind);
}

void UINotice::PanelStart() {
    InitAllButton();
    StartTweenScale(OpeningTime);
    DataManager& data = *DataManager::Instance;
    int level = data.curLevelIndex;
    // An index outside the list counts as needing no stars, which leaves the base price.
    int needed =
        level >= 0 && size_t(level) < data.unlockStarNumList.size() ? data.unlockStarNumList[size_t(level)] : 0;
    starNumNeedToBuy = needed - data.TotalStarNum();
    // With 30 stars needed and 27 owned this is 3 * 200 + 500 = 1100; a surplus of stars never
    // lowers it below 500.
    totalPrice = std::max(0, starNumNeedToBuy * starPrice) + BasePrice;
    if (auto* label = noticeLabel.ifAlive()) label->SetText(ahead + std::to_string(totalPrice) + behind);
}

void UINotice::InitAllButton() {
    if (auto* yes = yesBtn.ifAlive()) {
        auto button = InitSingleButton(*yes);
        button->Init(false, true, true);
        button->OnClick = [this](ButtonBase& btn) { OnYesBtnClick(btn); };
    }
    if (auto* no = noBtn.ifAlive()) {
        auto button = InitSingleButton(*no);
        button->Init(false, true, true);
        button->OnClick = [this](ButtonBase& btn) { OnNoBtnClick(btn); };
    }
}

void UINotice::OnYesBtnClick(ButtonBase&) {
    DataManager& data = *DataManager::Instance;
    if (data.CashNum() < totalPrice) {
        UIManager::Instance->EnableUIPanel(UIPanelType::Cash);
        return;
    }
    data.AddCashNum(-totalPrice);
    GameStore store = GameStore::Current();
    // Stored before the slot is given its index again, so that the redraw comes after the unlock
    // is on record.
    store.Mark(key_family::Unlock(data.curLevelIndex));
    // The tapped slot redraws itself unlocked.
    if (auto* slot = dynamic_cast<SingleLevel*>(data.singleLevel.ifAlive())) slot->SetIndex(data.curLevelIndex);
    // Drops the shared reference to the slot once the purchase is done.
    data.singleLevel = nullptr;
    OnEscapeKeyBtnClick();
}

void UINotice::OnNoBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
