// The campaign's way through the menus: every step a tap or a swipe on a widget that the screen shows and a touch
// would reach, found by the screens' own handles or by the names in their templates.
#include <charconv>

#include <fmt/format.h>

#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "menus/set_scroll_view_pos.h"
#include "menus/single_level.h"
#include "menus/ui_finish.h"
#include "menus/ui_level_select.h"
#include "menus/ui_main_table.h"
#include "menus/ui_notice.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_collider.h"
#include "playtest/campaign.h"
#include "playtest/player.h"

namespace playtest {
namespace {

constexpr float kLoadSeconds = 20;      // a scene's loading screen and its first frames
constexpr float kDialogSeconds = 1;     // a dialog's scale-in, or its closing
constexpr float kSettleSeconds = 1.5f;  // the main table's opening sequence opens what it opens
constexpr int kMostDialogs = 12;
constexpr int kMostSwipes = 20;

// How a player leaves a screen that opened by itself: the button tapped, by its path in the screen's template.
// The daily bonus is claimed first, when a claim is due.
constexpr std::pair<std::string_view, std::string_view> kWayOut[] = {
    {"DailyReward", "Fit/Frame/Close"}, {"Sale", "Fit/Frame/Close"},      {"Rating", "Fit/Frame/No"},
    {"Energy", "Fit/Frame/Close"},      {"Cash", "Fit/Frame/Close"},      {"PlayerProfile", "Fit/Frame/Close"},
    {"Setting", "Fit/Frame/Close"},     {"Exit", "Fit/Frame/Buttons/No"}, {"Notice", "Frame/No"},
    {"Warning", "Frame/Cross"},         {"LevelSelect", "Close"},
};

UIManager* Ui() { return UIManager::Instance.ifAlive(); }

UIPanelFunc* Top() {
    UIManager* ui = Ui();
    if (!ui) return nullptr;
    for (auto it = ui->panelList.rbegin(); it != ui->panelList.rend(); ++it) {
        if (UIPanelFunc* panel = it->ifAlive()) return panel;
    }
    return nullptr;
}

template <typename T>
T* TopAs() {
    return dynamic_cast<T*>(Top());
}

UIMainTable* MainTable(engine::World& world) {
    for (auto& table : world.FindObjectsOfType<UIMainTable>()) {
        if (UIMainTable* t = table.ifAlive()) return t;
    }
    return nullptr;
}

bool AtTheTable(engine::World& world) { return world.activeSceneName() == "MainUI" && MainTable(world); }

// "mm:ss" as seconds.
std::optional<int> Countdown(const std::string& text) {
    int minutes = 0, seconds = 0;
    size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    auto m = std::from_chars(text.data(), text.data() + colon, minutes);
    auto s = std::from_chars(text.data() + colon + 1, text.data() + text.size(), seconds);
    if (m.ec != std::errc() || s.ec != std::errc()) return std::nullopt;
    return minutes * 60 + seconds;
}

}  // namespace

std::string Campaign::TopScreen() const {
    UIPanelFunc* top = Top();
    return top ? top->gameObject().name() : std::string();
}

std::optional<engine::vec2> Campaign::Reach(engine::Object* button) const { return eyes_.Button(button); }

bool Campaign::TapIfThere(engine::Object* button) {
    auto at = Reach(button);
    if (!at) return false;
    hand_.Tap(*at);
    return true;
}

bool Campaign::ReachTheTable() {
    engine::World& world = player_.world();
    auto ready = [&] {
        UIMainTable* table = AtTheTable(world) ? MainTable(world) : nullptr;
        return table && !(table->fakeLoading && table->fakeLoading->activeSelf());
    };
    if (!hand_.WatchFor(ready, kLoadSeconds)) return Fail("the game does not reach the main table");
    hand_.Watch(kSettleSeconds);
    return true;
}

// Whatever opened over the main table is closed, so that the table's own buttons can be reached.
bool Campaign::ClearTheTable() {
    for (int i = 0; i < kMostDialogs; i++) {
        std::string top = TopScreen();
        if (top.empty()) return true;
        if (!DealWith(top)) return false;
    }
    return Fail(fmt::format("the screens over the main table keep coming: {}", TopScreen()));
}

bool Campaign::DealWith(const std::string& screen) {
    UIPanelFunc* panel = Top();
    if (screen == "DailyReward") ClaimBonus();
    for (auto [name, path] : kWayOut) {
        if (name != screen) continue;
        if (!TapIfThere(panel->gameObject().transform().Find(path).ifAlive())) {
            return Fail(fmt::format("the way out of the screen {} is not on screen", screen));
        }
        if (!hand_.WatchFor([&] { return Top() != panel; }, kDialogSeconds)) {
            return Fail(fmt::format("the screen {} stays open", screen));
        }
        fmt::print("         closed the screen {}\n", screen);
        return true;
    }
    return Fail(fmt::format("the screen {} opened and the campaign does not know it", screen));
}

// The due day's cell opens for a tap once the server time has come; claimed days and days to come take none.
void Campaign::ClaimBonus() {
    UIPanelFunc* panel = Top();
    auto due = [&]() -> std::optional<int> {
        for (int day = 1; day <= 7; day++) {
            auto cell = panel->gameObject().transform().Find(fmt::format("Fit/Frame/Day{}", day));
            if (Reach(cell.ifAlive())) return day;
        }
        return std::nullopt;
    };
    if (!hand_.WatchFor([&] { return due().has_value(); }, 3)) return;
    int day = *due();
    TapIfThere(panel->gameObject().transform().Find(fmt::format("Fit/Frame/Day{}", day)).ifAlive());
    fmt::print("         claimed the daily bonus of day {}\n", day);
    hand_.Watch(kDialogSeconds);
}

// When the energy is gone the player waits until it is full again, looking at the table's countdown.
bool Campaign::WaitForEnergy() {
    DataManager& data = *DataManager::Instance;
    if (data.EnergyNum() > 0) return true;
    UIMainTable* table = MainTable(player_.world());
    engine::Label* label = table ? table->energyTimeLabel.ifAlive() : nullptr;
    auto left = label ? Countdown(label->text()) : std::nullopt;
    if (!left) return Fail("the energy is gone and the main table shows no countdown");
    int seconds = *left + (DataManager::MaxEnergyNum - 1) * DataManager::EnergyInterval + 1;
    player_.Clock(seconds);
    waited_ += seconds;
    bool full = hand_.WatchFor([&] { return data.EnergyNum() >= DataManager::MaxEnergyNum; }, 3);
    fmt::print("         waited {} h {:02} min for the energy to come back\n", seconds / 3600, seconds / 60 % 60);
    if (!full) return Fail(fmt::format("after {} s of waiting the energy is {}", seconds, data.EnergyNum()));
    return ClearTheTable();
}

// On the first start the nurse greets the player over the table and waits for a tap on.
bool Campaign::FollowWelcome() {
    for (int i = 0; i < 4 && UITutorial::StepNow() == UITutorial::Welcome; i++) {
        UITutorial* nurse = UITutorial::Instance.ifAlive();
        hand_.WatchFor([&] { return !UITutorial::Instance || nurse->ContinueButtonShown(); }, 4);
        if (!UITutorial::Instance || !TapIfThere(nurse->backBtn.ifAlive())) break;
        hand_.Watch(kDialogSeconds);
    }
    if (UITutorial::StepNow() == UITutorial::Welcome) return Fail("the nurse's welcome does not let go");
    return true;
}

bool Campaign::OpenFiles() {
    if (!FollowWelcome()) return false;
    UIMainTable* table = MainTable(player_.world());
    if (!table || !TapIfThere(table->patientProfileBtn.ifAlive())) {
        return Fail("the patient files are not on the main table");
    }
    if (!hand_.WatchFor([] { return TopAs<UILevelSelect>() != nullptr; }, kDialogSeconds)) {
        return Fail("the patient files do not open the level select");
    }
    // Swipes count from half a second after it opens.
    hand_.Watch(UILevelSelect::SwipeDelay + 0.2f);
    return true;
}

// One page a swipe across the board, as far as a third of the screen: leftward for the next page.
bool Campaign::TurnTo(int page) {
    for (int i = 0; i < kMostSwipes; i++) {
        UILevelSelect* select = TopAs<UILevelSelect>();
        if (!select) return Fail("the level select closed while turning its pages");
        if (select->CurIndex() == page) return true;
        engine::vec2 screen = eyes_.screen();
        float dx = (select->CurIndex() < page ? -1.0f : 1.0f) * screen.x / 3;
        engine::vec2 middle{screen.x / 2, screen.y * 0.5f};
        hand_.Stroke({middle - engine::vec2(dx / 2, 0), middle + engine::vec2(dx / 2, 0)});
        SetScrollViewPos* paging = select->setScrollPos.ifAlive();
        hand_.WatchFor([&] { return !paging || !paging->canMovAuto; }, kDialogSeconds);
    }
    return Fail(fmt::format("the level select does not turn to page {}", page));
}

void Campaign::Picture(const std::string& name) {
    if (!player_.options().shots.empty()) player_.Shot(name);
}

bool Campaign::TapSlot(int level) {
    Picture(fmt::format("level{:02}-slot.png", level));
    auto slot = [&]() -> engine::Object* {
        for (auto& handle : player_.world().FindObjectsOfType<SingleLevel>()) {
            SingleLevel* s = handle.ifAlive();
            engine::Object* area = s && s->btnBoxCollider ? &s->btnBoxCollider->gameObject() : nullptr;
            if (s && s->Index() == level && Reach(area)) return area;
        }
        return nullptr;
    };
    for (int i = 0; i < 2; i++) {
        if (!TapIfThere(slot())) return Fail(fmt::format("the slot of level {} is not on its page", level));
        bool answered = hand_.WatchFor(
            [&] { return player_.world().activeSceneName() != "MainUI" || !TopAs<UILevelSelect>(); }, kDialogSeconds);
        if (!answered) return Fail(fmt::format("the slot of level {} does not answer a tap", level));
        if (TopScreen() != "Notice") break;
        if (!BuyTheSlot(level)) return false;
    }
    if (TopScreen() == "Warning") {
        UIPanelFunc* warning = Top();
        if (!TapIfThere(warning->gameObject().transform().Find("Frame/Continue").ifAlive())) {
            return Fail("the warning about used-up tools has no way on");
        }
    }
    return true;
}

// The stars have not opened the slot: it is bought with the game's cash, as the notice offers.
bool Campaign::BuyTheSlot(int level) {
    UINotice* notice = TopAs<UINotice>();
    int cash = DataManager::Instance->CashNum();
    if (!notice) return Fail(fmt::format("slot {} is locked and its notice is not up", level));
    if (cash < notice->totalPrice) {
        locked_ = fmt::format("slot {} is locked with {} stars, and {} cash does not buy it", level,
                              DataManager::Instance->TotalStarNum(), cash);
        return false;
    }
    fmt::print("         slot {} is locked with {} stars: bought for {} cash\n", level,
               DataManager::Instance->TotalStarNum(), notice->totalPrice);
    if (!TapIfThere(notice->yesBtn.ifAlive())) return Fail("the notice's yes is not on screen");
    if (!hand_.WatchFor([&] { return TopAs<UINotice>() == nullptr; }, kDialogSeconds)) {
        return Fail("the notice stays open after buying the slot");
    }
    return true;
}

bool Campaign::IntoTheOperation(int level) {
    engine::World& world = player_.world();
    auto in = [&] { return world.activeSceneName() != "MainUI" && world.activeSceneName() != "Loading"; };
    if (!hand_.WatchFor(in, kLoadSeconds)) {
        return Fail(fmt::format("level {} does not start: the top screen is \"{}\"", level, TopScreen()));
    }
    return true;
}

// Prompts over the result are declined; then Home, unless the nurse points at Next.
bool Campaign::LeaveTheLevel(int nextLevel) {
    engine::World& world = player_.world();
    if (!ResultOnScreen() && !GiveUp()) return false;
    hand_.Watch(UIFinish::starAniInterval * 4);
    Picture(fmt::format("level{:02}-result.png", DataManager::Instance->curLevelIndex));
    for (int i = 0; i < kMostDialogs; i++) {
        auto* result = TopAs<UIFinish>();
        if (!result) {
            if (TopScreen().empty()) return Fail("the result screen is gone");
            if (!DealWith(TopScreen())) return false;
            continue;
        }
        if (UITutorial::Instance && !Reach(result->homeBtn.ifAlive()) && TapIfThere(result->okBtn.ifAlive())) {
            bool on = hand_.WatchFor(
                [&] {
                    return DataManager::Instance->curLevelIndex == nextLevel && world.activeSceneName() != "MainUI";
                },
                kLoadSeconds);
            return on || Fail(fmt::format("Next, which the nurse points at, does not start level {}", nextLevel));
        }
        if (!TapIfThere(result->homeBtn.ifAlive())) return Fail("the result screen's Home is not on screen");
        if (!hand_.WatchFor([&] { return AtTheTable(world); }, kLoadSeconds)) {
            return Fail("Home does not lead to the main table");
        }
        return ReachTheTable();
    }
    return Fail("the screens over the result keep coming");
}

// An operation that the surgeon could not finish: paused, given up and confirmed, which opens the fail screen.
bool Campaign::GiveUp() {
    UIPlaying* playing = UIPlaying::Instance.ifAlive();
    if (!playing || !TapIfThere(playing->pauseBtn.ifAlive()))
        return Fail("the operation's pause button is not on screen");
    for (auto [screen, path] : {std::pair{"Pause", "Fit/Frame/GiveUp"}, {"GiveUpConfirm", "Fit/Frame/Yes"}}) {
        if (!hand_.WatchFor([&] { return TopScreen() == screen; }, kDialogSeconds)) {
            return Fail(fmt::format("the {} dialog does not open to give the operation up", screen));
        }
        if (!TapIfThere(Top()->gameObject().transform().Find(path).ifAlive())) {
            return Fail(fmt::format("the {} dialog's {} is not on screen", screen, path));
        }
    }
    if (!hand_.WatchFor([] { return ResultOnScreen() != nullptr; }, kLoadSeconds))
        return Fail("giving up opens no result screen");
    return true;
}

}  // namespace playtest
