/*
 * Plays the opening sequence as a coroutine and drives both clocks from one tick a second. The
 * sequence gives the tutorial, the daily bonus and the offer their turn in that order. canShowSale
 * carries the decision between them: it starts true, later steps may only clear it, and the offer
 * opens if it survives. SetEnergyTime is the repeating tick and updates the offer's clock before
 * its own.
 */
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "menus/menu_seams.h"
#include "menus/ui_main_table.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

// The main table's opening sequence and its two clocks: energy coming back, and the limited-time offer running out.

namespace {

DataManager& Data() { return *DataManager::Instance; }
UIManager& Screens() { return *UIManager::Instance; }
using Clock = DataManager::TimeSec;

}  // namespace

// Pads but never cuts: 7 becomes "07", 42 stays "42" and 125 stays "125".
std::string UIMainTable::TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

engine::Routine UIMainTable::ShowScreenSmallOnGameStart() {
    co_await engine::EndOfFrame();
    DataManager& data = Data();
    canShowSale = true;
    PrepareTutorial();
    ShowDailyBonuse();
    if (AudioManager::Instance) AudioManager::Instance->PlayMusic(AudioManager::AudioType::M_MainTable);
    // The first entry after a start goes to the host's full-screen display, so the offer is ruled
    // out for it.
    if (data.isFirstIn) {
        Platform::ShowFullScreenSmall();
        canShowSale = false;
        if (!Screens().IsFirstPlay()) Platform::ShowFeatureView();
    } else if (data.SaleTimeOver()) {
        canShowSale = false;
    }
    InvokeRepeating([this] { SetEnergyTime(); }, 0, 1);
    if (!data.isFirstIn && !data.SaleTimeOver()) {
        // The offer opens by itself at most once a local day.
        GameStore store = GameStore::Current();
        // Today is stored when the saved day differs, so a later entry on the same day finds them
        // equal and clears canShowSale.
        int64_t today = Clock::Today();
        if (store.Has(Key::ShowSaleHomeDay) && store.GetNumber(Key::ShowSaleHomeDay) == today)
            canShowSale = false;
        else
            store.SetNumber(Key::ShowSaleHomeDay, today);
    }
    if (canShowSale) Screens().EnableUIPanel(UIPanelType::Sale);
    // Cleared last, because the steps above, ShowDailyBonuse included, still branch on it.
    data.isFirstIn = false;
}

void UIMainTable::PrepareTutorial() {
    if (!Screens().IsFirstPlay()) return;
    Screens().EnableUIPanel(UIPanelType::Tutorial);
    // Asked for only after the tutorial panel is enabled; with no hints available the panel stays
    // open without a welcome step.
    TutorialHints* hints = TutorialHints::Current();
    if (!hints) return;
    hints->ShowWelcom();
    if (auto* files = patientProfileBtn.ifAlive()) hints->SetDisplayBtn(TutorialHints::SelectLevelBtn, *files);
    hints->SetStep(TutorialHints::Welcome);
}

void UIMainTable::ShowDailyBonuse() {
    DataManager& data = Data();
    bool firstPlay = Screens().IsFirstPlay();
    auto open = [this] {
        Screens().EnableUIPanel(UIPanelType::DailyBonus);
        canShowSale = false;
    };
    // The case of coming back to the menu: the flag is used up here, so the bonus opens once, and
    // only when no other panel is open.
    if (!firstPlay && data.IsFirstBackMainTable() && Screens().PanelNum() == 0) {
        data.SetIsFirstBackMainTable(false);
        open();
    }
    if (!data.isFirstIn || firstPlay) return;
    data.SetIsFirstBackMainTable(false);
    // Offline there is no server day to compare with, so the bonus opens unchecked. A negative
    // server time opens nothing.
    if (!Platform::IsNetworkAccess()) return open();
    int64_t server = Clock::ServerTime();
    if (server < 0) return;
    // Both sides are whole day numbers: day 101 against a last bonus on day 100 gives 1 and opens,
    // the same day gives 0 and does not.
    int64_t span = server / DataManager::SecOfOneDay - data.LastGetBonusDay();
    engine::Log::Info("Span:{}", span);
    if (span != 0) open();
}

void UIMainTable::SetEnergyTime() {
    SetSaleTime();
    int left = Data().TickEnergyClock(true);
    if (auto* label = energyTimeLabel.ifAlive()) {
        // With nothing left to wait for, the label is reset to a full interval and switched off.
        label->SetText(DataManager::CountdownText(left > 0 ? left : DataManager::EnergyInterval));
        label->SetEnabled(left > 0);
    }
}

void UIMainTable::SetSaleTime() {
    DataManager& data = Data();
    if (Screens().PanelNum() == 0 && !Screens().IsFirstPlay()) Platform::ShowFeatureView();
    if (data.SaleTimeOver()) return SetSaleTimeOverState();
    // A negative span would make the time left longer than the whole offer, so the start is moved
    // to now and stored.
    if (Clock::LocalTimeSpan() < 0) {
        DataManager::FirstStartTime = Clock::LocalTime();
        GameStore::Current().SetNumber(Key::StartTime, DataManager::FirstStartTime);
    }
    data.leftSaleTime = int(data.SaleTime() - Clock::LocalTimeSpan());
    // The quotient tells which window is running and the remainder is the time left in it. Hours
    // are not wrapped at 24: 93784 s shows as "26:03:04".
    data.curSaleIndex = data.leftSaleTime / DataManager::SingleSaleTime;
    int left = data.leftSaleTime % DataManager::SingleSaleTime;
    if (auto* label = saleTimeLabel.ifAlive()) {
        label->SetText(TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60));
    }
}

void UIMainTable::SetSaleTimeOverState() {
    if (auto* sale = saleBtn.ifAlive()) sale->SetActive(false);
}
