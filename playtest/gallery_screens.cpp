#include "playtest/gallery_screens.h"

#include <vector>

#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "core/text_table.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/host/fake_host.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"
#include "playtest/level_setup.h"
#include "playtest/locate.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using Type = UIPanelType;

constexpr int kCash = 8888888;   // seven digits of the widest figure
constexpr int kOpenFrames = 45;  // a dialog's scale-in and its first counts
constexpr int kCaseSheetFrames = 120;

enum class Over { MainTable, Operation };

// A screen of the gallery: where it opens and how the game gets there.
struct Screen {
    const char* name;
    Over over;
    std::function<void(Player&)> open;
    std::function<void()> after;    // puts back what the opening changed, once the screen is closed
    std::function<bool()> offered;  // whether the game would open it now; always when not given
};

// Without a rewarded video to show, a death goes straight to the fail screen and the revive offer never opens.
bool VideoToOffer() { return Platform::CanShowVideoAds() && Platform::IsVideoAdsReady(); }

UIManager& Ui() { return *UIManager::Instance; }
// Closes the top screens until `count` are left, as their close buttons do.
void CloseDownTo(int count) {
    for (int left = Ui().PanelNum() - count; left > 0; left--) Ui().DisableUIPanel(Ui().TopPanelType());
}
// The offer that the shop and the fail screen open over themselves at times, closed as a player closes it.
void CloseOffer(Player& player) {
    player.Wait(kOpenFrames);
    if (Ui().TopPanelType() == Type::Sale) Ui().DisableUIPanel(Type::Sale);
}
std::function<void(Player&)> Panel(Type type) {
    return [type](Player&) { Ui().EnableUIPanel(type); };
}
std::function<void(Player&)> Panels(std::vector<Type> types) {
    return [types](Player& player) {
        for (Type type : types) {
            Ui().EnableUIPanel(type);
            player.Wait(kOpenFrames);
        }
    };
}
std::function<void(Player&)> ShopTab(const char* tab) {
    return [tab](Player& player) {
        Ui().EnableUIPanel(Type::Shop);
        CloseOffer(player);
        player.TapOn(tab);
    };
}
// The phone loses its network; the next screen gets it back.
void Network(Player& player, bool on) {
    auto* host = dynamic_cast<engine::FakeHost*>(&player.world().Get<engine::Host>());
    if (!host) return;
    static std::function<engine::HostValue(engine::FakeHost&, const engine::FakeHost::CallRecord&)> phone;
    if (!phone) phone = host->script;
    host->script = on ? phone : [](engine::FakeHost& h, const engine::FakeHost::CallRecord& call) {
        return call.method == "CheckNetworkAccess" ? engine::HostValue(false)
               : phone                             ? phone(h, call)
                                                   : engine::HostValue();
    };
}

std::string Longest(std::string_view table) {
    std::string longest;
    for (const std::string& line : TextTable::Lines(table))
        if (line.size() > longest.size()) longest = line;
    return longest;
}

// The sheet opens by itself at the start; it is opened again by its button with the longest name that the
// patient's sex can be dealt.
void ShowLongestName(Player& player) {
    DataManager& data = *DataManager::Instance;
    bool male = data.patientSex == "Male";
    data.patientName = Longest(male ? "ManName" : "WomanName") + " " + Longest("FamilyName");
    UIPlaying::Instance->OnProfileCrossBtnClick(nullptr);
    player.Wait(kOpenFrames);
    UIPlaying::Instance->OnCaseBtnClick(nullptr);
}

// The premium scalpel equipped with none in stock, and a slot tapped: the start stops at the warning.
constexpr int kBasicTools = 1984;
void StartWithoutScalpels(Player&) {
    using Tool = DataManager::EquippedToolType;
    DataManager::Instance->equippedTool = (kBasicTools & ~(1 << int(Tool::LowKnife))) | 1 << int(Tool::Knife);
    LevelStart::Check(LevelStart::RequestFor(LevelStart::FirstSlot, LevelStart::Column::SlotTap), true);
}

// The quantity dialog over the shop, for a scalpel at the shop's price ("name#price#description").
void BuyScalpels(Player& player) {
    Ui().EnableUIPanel(Type::Shop);
    CloseOffer(player);
    DataManager& data = *DataManager::Instance;
    data.curShopToolType = DataManager::ShopToolType::Knife;
    std::string line = TextTable::Lines("ShopTool").at(size_t(data.curShopToolType) - 1);
    size_t price = line.find('#') + 1;
    data.curToolPrice = std::stoi(line.substr(price, line.find('#', price) - price));
    Ui().EnableUIPanel(Type::Purchase);
}

// The first purchase of an instrument, confirmed in the quantity dialog: the nurse lifts the bag tab and then the
// first cell's equip button, each tapped in turn.
void EquipAfterFirstPurchase(Player& player) {
    BuyScalpels(player);
    player.Wait(kOpenFrames);
    player.TapOn("Confirm");
    player.Wait(kOpenFrames);
    player.TapOn("BagTab");
    player.Wait(kOpenFrames);
    engine::Object* equip = DataManager::Instance->equipBtn.ifAlive();
    if (auto at = equip ? ScreenCentre(player.world(), *equip) : std::nullopt) player.Tap(*at);
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"main-table", Over::MainTable, [](Player&) {}},
        {"level-select", Over::MainTable, Panel(Type::LevelSelect)},
        {"notice", Over::MainTable,
         [](Player& player) {
             Ui().EnableUIPanel(Type::LevelSelect);
             player.Wait(kOpenFrames);
             DataManager::Instance->curLevelIndex = LevelStart::LastSlot;  // a slot still locked
             Ui().EnableUIPanel(Type::Notice);
         }},
        {"shop-aid", Over::MainTable, ShopTab("AidTab")},
        {"shop-supply", Over::MainTable, ShopTab("SupplyTab")},
        {"shop-tools", Over::MainTable, ShopTab("ToolsTab")},
        {"shop-bag", Over::MainTable, ShopTab("BagTab")},
        {"purchase", Over::MainTable, BuyScalpels},
        {"equip-lesson", Over::MainTable, EquipAfterFirstPurchase, nullptr,
         [] { return DataManager::Instance->IsFirstBuyShopTool(); }},
        {"cash", Over::MainTable, Panel(Type::Cash)},
        {"energy", Over::MainTable, Panel(Type::Energy)},
        {"offer", Over::MainTable, Panel(Type::Sale)},
        {"daily-bonus", Over::MainTable, Panel(Type::DailyBonus)},
        {"daily-bonus-no-network", Over::MainTable,
         [](Player& player) {
             Network(player, false);
             Ui().EnableUIPanel(Type::DailyBonus);
         }},
        {"settings", Over::MainTable, Panel(Type::Setting)},
        {"credits", Over::MainTable, Panels({Type::Setting, Type::Credits})},
        {"exit", Over::MainTable, [](Player& player) { player.Back(); }},
        {"rating", Over::MainTable, Panel(Type::Rating)},
        {"profile", Over::MainTable, Panel(Type::PlayerProfile)},
        {"warning", Over::MainTable, StartWithoutScalpels, [] { DataManager::Instance->equippedTool = kBasicTools; }},
        {"case-sheet", Over::Operation, ShowLongestName},
        {"pause", Over::Operation, [](Player&) { UIPlaying::Instance->OnPauseBtnClick(nullptr); }},
        {"give-up", Over::Operation,
         [](Player& player) {
             UIPlaying::Instance->OnPauseBtnClick(nullptr);
             player.Wait(kOpenFrames);
             Ui().EnableUIPanel(Type::GiveUpComfirm);
         }},
        {"revive", Over::Operation, Panel(Type::Reborn), nullptr, VideoToOffer},
        {"win", Over::Operation, Panel(Type::GameWin)},
        {"fail", Over::Operation,
         [](Player& player) {
             Ui().EnableUIPanel(Type::GameFail);
             CloseOffer(player);
         }},
    };
    return screens;
}

// The slot whose case texts are the longest, for the case sheet.
int LongestTextSlot() {
    int best = LevelStart::FirstSlot;
    size_t bestLength = 0;
    for (int level = LevelStart::FirstSlot; level <= LevelStart::LastSlot; level++) {
        int line = CaseTable::TextLineIndex(level);
        size_t length = CaseTable::GetDiseaseDescription(line).size() + CaseTable::GetOperationStr(line).size();
        if (length > bestLength) best = level, bestLength = length;
    }
    return best;
}

// A player who has won both training operations with three stars and saved up a fortune.
void WriteWinnerSave(const Player& player) {
    auto opening = engine::PrefsStore::Open(player.dataDir());
    if (!opening.store) throw std::runtime_error("the save cannot be opened: " + opening.error);
    GameStore store(*opening.store);
    for (int level : {-4, -3}) {
        store.SetInt(key_family::LevelStar(level), 3, false);
        store.Mark(key_family::FirstWin(level), false);
    }
    store.SetInt(Key::CashNum, kCash, false);
    store.Save();
}

// Draws a screen and closes whatever it opened, down to the screens that were there before it; the network comes
// back for the next.
void Draw(Player& player, const Screen& screen, const std::function<void(const std::string&)>& picture) {
    if (screen.offered && !screen.offered()) {
        engine::Log::Info("gallery: no {} here, where the game never opens it", screen.name);
        return;
    }
    size_t before = Ui().panelList.size();
    screen.open(player);
    player.Wait(kOpenFrames);
    picture("screen-" + std::string(screen.name));
    CloseDownTo(int(before));
    if (screen.after) screen.after();
    if (Ui().PanelNum() != int(before)) engine::Log::Error("gallery: {} does not close", screen.name);
    Network(player, true);
    player.world().time().timeScale = 1;  // a closed pause leaves the clock stopped
    player.Wait(2);
}

}  // namespace

bool DrawGalleryScreens(Player& player, const std::function<bool(const std::string&)>& wanted,
                        const std::function<void(const std::string&)>& picture) {
    auto over = [&](Over where) {
        std::vector<const Screen*> screens;
        for (const Screen& s : Screens())
            if (s.over == where && wanted("screen-" + std::string(s.name))) screens.push_back(&s);
        return screens;
    };
    auto onTable = over(Over::MainTable), inOperation = over(Over::Operation);
    if (onTable.empty() && inOperation.empty()) return true;
    // The lessons still to come, among them the one after a first purchase; those of the operation wait for a level
    // played on, which the screens over the operation never do.
    LevelChoice choice{.level = LongestTextSlot(), .lessons = true};
    WriteWinnerSave(player);
    if (!ReachTheTable(player, choice)) return false;
    player.Wait(kOpenFrames);
    CloseDownTo(0);  // the daily bonus that greets a player once a day
    player.Wait(kOpenFrames);
    for (const Screen* s : onTable) Draw(player, *s, picture);
    if (inOperation.empty()) return true;
    if (!StartFromTheTable(player, choice)) return false;
    player.Wait(kCaseSheetFrames);
    for (const Screen* s : inOperation) Draw(player, *s, picture);
    return true;
}

}  // namespace playtest
