/*
 * Shows the week's reward cells and pays out the one that is due. PanelStart wires the cells and
 * draws them, then repeats UpdateDailyBtnState every second, which decides from network, server
 * time and stored claim day whether a cell is open. SetDailyBonusState turns that decision and the
 * chain position into pictures and tap areas. A claim advances the stored chain, redraws from it
 * and then calls GiveReward. hasNoNetwork and canGetServerTime carry the connection state between
 * ticks.
 */
#include "menus/ui_daily_bonus.h"

#include "core/audio_manager.h"
#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

ENGINE_COMPONENT(UIDailyBonus);

namespace {

using Shop = DataManager::ShopToolType;
using Sound = AudioManager::AudioType;
constexpr int ScalpelReward = 3, AdrenalineReward = 3;

DataManager& Data() { return *DataManager::Instance; }

}  // namespace

void UIDailyBonus::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("frame", frame);
    fields("dailyBtnList", dailyBtnList);
    fields("boxColliderList", boxColliderList);
    fields("tweenScaleList", tweenScaleList);
    fields("noNetWork", noNetWork);
    fields("crossBtn", crossBtn);
}

void UIDailyBonus::PanelStart() {
    if (Data().IsFirstBackMainTable()) Data().SetIsFirstBackMainTable(false);
    InitAllButton();
    StartTweenScale(OpeningTime, frame.get());
    // Called once directly, as the repeating call first fires after a second and the cells would
    // show stale states until then.
    UpdateDailyBtnState();
    InvokeRepeating([this] { UpdateDailyBtnState(); }, 1, 1);
}

void UIDailyBonus::InitAllButton() {
    ShowNoNetwork(false);
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
    dailyBtnBaseList.clear();
    for (size_t i = 0; i < dailyBtnList.size(); i++) {
        engine::Sprite* cell = dailyBtnList[i].ifAlive();
        if (!cell) continue;
        WireDialogButton(cell->gameObject().handle(), false, [this](ButtonBase* btn) { OnDailyBtnClick(*btn); });
        auto button = cell->gameObject().GetComponent<ButtonBase>();
        // The index is the cell's place in dailyBtnList, not in dailyBtnBaseList, which skips
        // missing cells and can be shorter. The claim compares it with the chain position.
        button->index = int(i);
        dailyBtnBaseList.push_back(button);
    }
}

void UIDailyBonus::ShowNoNetwork(bool shown) {
    if (auto* notice = noNetWork.ifAlive()) notice->gameObject().SetActive(shown);
}

void UIDailyBonus::UpdateDailyBtnState() {
    // Being offline and having a negative server time are treated alike. Both flags are set here,
    // so taps are refused and the next good tick knows it is a recovery.
    if (!Platform::IsNetworkAccess() || Platform::GetServerTime() < 0) {
        ShowNoNetwork(true);
        SetDailyBonusState(true);
        hasNoNetwork = true;
        canGetServerTime = false;
        return;
    }
    // Clearing the flag first means one recovery starts the wait once, not on every tick.
    if (hasNoNetwork) {
        hasNoNetwork = false;
        StartRoutine(WaitToGetNewServerTime());
    }
    // While the wait runs, ticks end here and the locked cells and the notice stay up.
    if (!canGetServerTime) return;
    ShowNoNetwork(false);
    // Must come before the cells are drawn: with the chain at 7, every cell counts as claimed and
    // none could be due.
    if (Data().ContinousDailyBonus() == Days) Data().SetContinousDailyBonus(0);
    // Integer division turns the time into a day number, so what counts is a new server day, not a
    // full day's gap since the last claim.
    SetDailyBonusState(Platform::GetServerTime() / DataManager::SecOfOneDay == Data().LastGetBonusDay());
}

engine::Routine UIDailyBonus::WaitToGetNewServerTime() {
    // The results are dropped here. UpdateDailyBtnState reads the time again itself once
    // canGetServerTime is set.
    Platform::GetServerTime();
    co_await engine::Seconds(1);
    Platform::GetServerTime();
    co_await engine::Seconds(1);
    canGetServerTime = true;
}

void UIDailyBonus::DrawCell(int i, const char* spriteName, int size, bool tappable) {
    if (engine::Sprite* cell = dailyBtnList[size_t(i)].ifAlive()) {
        cell->SetSpriteName(spriteName);
        cell->SetDimensions(size, size);
    }
    // The tap areas and claimed marks may be fewer than the cells, so each list is checked by
    // itself. The index must already be valid for dailyBtnList.
    if (size_t(i) < boxColliderList.size())
        if (auto* area = boxColliderList[size_t(i)].ifAlive()) area->SetEnabled(tappable);
    if (size_t(i) < tweenScaleList.size())
        if (auto* mark = tweenScaleList[size_t(i)].ifAlive())
            mark->gameObject().SetActive(i < Data().ContinousDailyBonus());
}

void UIDailyBonus::SetDailyBonusState(bool isCurDay) {
    // With a chain of 2 and no claim today, cells 0 and 1 are claimed, cell 2 is due and larger,
    // and the rest are locked. After today's claim the chain is 3 and no cell can be tapped.
    int chain = Data().ContinousDailyBonus();
    for (int i = 0; i < int(dailyBtnList.size()); i++) {
        if (i < chain)
            DrawCell(i, "yilingqu", CellSize, false);
        else if (i == chain && !isCurDay)
            DrawCell(i, "dangtianlingqu", TodayCellSize, true);
        else
            DrawCell(i, "weilingqu", CellSize, false);
    }
}

// A server time below 0 is no time at all: a claim stored as day 0 could be claimed again at once.
void UIDailyBonus::OnDailyBtnClick(ButtonBase& btn) {
    int i = btn.index;
    if (!Platform::IsNetworkAccess() || hasNoNetwork || !canGetServerTime) return;
    int64_t now = Platform::GetServerTime();
    // After a claim the chain has moved on, so a second tap on the same cell no longer matches.
    if (now < 0 || i != Data().ContinousDailyBonus() || i >= Days) return;
    Platform::Flurry_DailyBonus(i + 1);
    Data().SetContinousDailyBonus(i + 1);
    Data().SetLastGetBonusDay(now);
    // Redrawn at once instead of on the next tick, which closes the tap areas. The chain is stored
    // beforehand because the redraw reads it, and it also switches on the mark animated below.
    SetDailyBonusState(true);
    if (size_t(i) < tweenScaleList.size()) {
        if (auto* mark = tweenScaleList[size_t(i)].ifAlive()) {
            mark->from = engine::vec3(1.5f);
            mark->to = engine::vec3(1);
            mark->duration = 0.1f;
            mark->ResetToBeginning();
            mark->PlayForward();
        }
    }
    GiveReward(i + 1);
}

// Days count from 1 and dailyRewardVal from 0: day 2 pays entry 1, which is 2000 cash, and day 4
// pays entry 3, which is 3 energy. Days 3 and 7 give shop items, with counts from the constants
// above.
void UIDailyBonus::GiveReward(int day) {
    DataManager& data = Data();
    switch (day) {
        case 1:
        case 2:
        case 5: data.AddCashNum(dailyRewardVal[size_t(day - 1)]); return AudioManager::Play(Sound::S_Cash);
        case 3: data.SetToolNum(Shop::Knife, ScalpelReward); return AudioManager::Play(Sound::S_Energy);
        case 4:
        case 6: data.AddEnergyNum(dailyRewardVal[size_t(day - 1)]); return AudioManager::Play(Sound::S_Energy);
        case 7: data.SetToolNum(Shop::NeedleB, AdrenalineReward); return AudioManager::Play(Sound::S_Energy);
        default: return;
    }
}

void UIDailyBonus::OnCrossBtnClick(ButtonBase&) { OnEscapeKeyBtnClick(); }
