/*
 * Carries calls from the game to the host and turns the host's messages into grants, events and
 * screen updates. Outgoing calls go through CallHost, with CallBool and CallNumber supplying a
 * fallback when the reply has another type. Incoming messages enter at Receive, which picks a
 * handler by name; purchases continue to GiveRewardAfterPurchase and GrantSale, and a closed video
 * is paid out in VideoClosed. The award for a video is static state that DisplayVideoAds sets
 * before the video and VideoClosed reads after it. The analytics methods build on
 * FlurryLogEventMap, and those that report a level first convert its index with ExchangeLevel.
 */
#include "core/platform.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/playing_screen.h"
#include "core/ui_manager.h"
#include "platform/host/display.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/gl_context.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(Platform);

namespace {

using engine::HostValue;

constexpr int kFirstOffer = 9;  // billing index of "sale_1"
// The position in coinSkus decides the kind of product: 0 to 5 are cash, 6 to 8 energy and 9 to 13
// offers. A product added in the middle shifts these bounds, and coinCount must keep one amount
// for each index below kFirstOffer.
constexpr int kFirstEnergyPack = 6;

// What a closed video shows to the player, reports to analytics and, for aid items, adds to the
// stock.
struct AwardInfo {
    std::string_view toast, name;
    DataManager::ShopToolType stock;  // for the aid items
};
// Indexed by the numeric value of AwardType, so the rows must keep the order of that enum. The
// stock of the first three rows is only a filler: VideoClosed handles those awards before it would
// read it.
constexpr std::array<AwardInfo, 7> kAwards{{
    {"Patient is reborn", "Reborn", DataManager::ShopToolType::Expert},
    {"Cash +100", "Cash", DataManager::ShopToolType::Expert},
    {"Energy +1", "Energy", DataManager::ShopToolType::Expert},
    {"Adrenaline +1", "Adrenaline", DataManager::ShopToolType::NeedleB},
    {"Blood Bag +1", "BloodBag", DataManager::ShopToolType::BloodBag},
    {"Super Stypic +1", "SuperStypic", DataManager::ShopToolType::SuperStyptic},
    {"Expert +1", "Expert", DataManager::ShopToolType::Expert},
}};
// The toast text "Cash +100" in kAwards repeats this amount and has to change with it.
constexpr int kVideoCash = 100;

DataManager* Data() { return DataManager::Instance.ifAlive(); }

}  // namespace

// --- Life.

void Platform::Awake() {
    // The first bridge to wake claims the instance, and a later copy leaves it alone.
    if (!Instance) Instance = this;
    // Only the registered bridge takes the host's messages, so that a second copy cannot grant twice.
    auto* host = world().Find<engine::Host>();
    if (host && Instance.ifAlive() == this) {
        host->SetReceiver(engine::AnyHandle(life()), [this](const engine::HostMessage& m) { Receive(m); });
    }
    CreateBilling();
}

// The player watches the patient between touches; the screen must not dim in the middle of an operation.
void Platform::Start() {
    if (auto* display = world().Find<engine::Display>()) display->SetNeverSleeps(true);
}

void Platform::OnApplicationQuit() {
    world().Destroy(gameObject());
    // Instance is static and outlives the object, and Awake claims it only while it is empty.
    Instance = nullptr;
}

engine::Host* Platform::currentActivity() {
    // The host calls are static and may be made when no world is running, so the world is tested
    // before it is searched.
    if (!engine::World::hasCurrent()) return nullptr;
    auto* host = engine::World::current().Find<engine::Host>();
    return host && host->present() ? host : nullptr;
}

// --- Calls.

HostValue Platform::CallHost(std::string_view method, const std::vector<HostValue>& args) {
    auto* host = currentActivity();
    // An empty value stands for "no host"; the typed helpers below turn it into their caller's
    // fallback.
    return host ? host->Call(method, args) : HostValue{};
}

bool Platform::CallBool(std::string_view method, bool fallback) {
    HostValue v = CallHost(method);
    // The reply must hold exactly a bool. A number or a text counts as no answer and gives the
    // fallback.
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return fallback;
}

int64_t Platform::CallNumber(std::string_view method, int64_t fallback) {
    HostValue v = CallHost(method);
    if (auto* n = std::get_if<int64_t>(&v)) return *n;
    return fallback;
}

void Platform::CreateBilling() { CallHost("internalCreateBilling"); }

void Platform::Billing(int id) {
    engine::Log::Debug("Platform Billing >_< id:[{}]", id);
    // Host numbers travel as 64-bit integers, the same type that CallNumber looks for in replies.
    CallHost("internalBilling", {int64_t(id)});
}

// Only a change of the flag reaches the host.
void Platform::ShowFeatureView() {
    if (IsShowingFeatureView) return;
    IsShowingFeatureView = true;
    CallHost("internalShowFeatureView");
}

void Platform::HideFeatureView() {
    // The flag starts as false, so hiding before the first show, as the loading scene may do,
    // sends nothing to the host.
    if (!IsShowingFeatureView) return;
    IsShowingFeatureView = false;
    CallHost("internalHideFeatureView");
}

bool Platform::IsFullScreenSmallShowing() { return CallBool("internalIsFullScreenSmallShowing", false); }
void Platform::ShowFullScreenExitSmall() { CallHost("internalShowFullScreenExitSmall"); }
void Platform::ShowFullScreenSmall() { CallHost("internalShowFullScreenSmall"); }
void Platform::HideFullScreenSmall() { CallHost("internalHideFullScreenSmall"); }
// A result of -1 means that no number came back, so callers have to tell it from a real time.
int64_t Platform::GetTimeLeft() { return CallNumber("internalGetTimeLeft", -1); }
void Platform::HideFakeLoading() { CallHost("internalHideFakeLoading"); }
int64_t Platform::GetServerTime() { return CallNumber("internalGetServerTime", -1); }
void Platform::ShowMoreGames() { CallHost("internalMoreGames"); }
void Platform::Rating() { CallHost("internalRating"); }

void Platform::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
    CallHost("flurryLogEventMap", {std::string(title), std::string(name), std::string(value)});
}

void Platform::ToastShort(std::string_view toastString) { CallHost("showToastShort", {std::string(toastString)}); }
void Platform::ToastLong(std::string_view toastString) { CallHost("showToastLong", {std::string(toastString)}); }
bool Platform::IsNetworkAccess() { return CallBool("CheckNetworkAccess", false); }
// Rewarded videos need a system newer than version 8.
bool Platform::CanShowVideoAds() { return CallNumber("GetSDKVersion", 0) > 8; }
bool Platform::IsVideoAdsReady() { return CallBool("isAdReadyToDisplay", false); }

// Without `force` the award stays as its opener set it (the shop's video plays for the aid its opener chose).
void Platform::DisplayVideoAds(AwardType type, bool force) {
    // The message that the video has closed brings no award with it, so the choice is remembered
    // here for VideoClosed. Without force, the type argument is ignored.
    if (force) vedioAward = type;
    CallHost("playRewarded");
}

// The fallback is true here, unlike the other yes-or-no questions, so multi-touch counts as
// supported when the host gives no answer.
bool Platform::IsMultiTouchSupported() { return CallBool("IsMultiTouchAvailable", true); }
bool Platform::IsFullScreenSmallReady() { return CallBool("internalIsFulScreenSmallReady", false); }
bool Platform::IsAdsFree() { return CallBool("internalIsAdsFree", false); }
void Platform::SetAdsFree() { CallHost("setAdsFree", {true}); }
void Platform::FlurryLogEvent(std::string_view eventName) { CallHost("flurryLogEvent", {std::string(eventName)}); }
int Platform::GetBonusCount() { return int(CallNumber("internalGetBonusCount", -1)); }
void Platform::SetBonusCount() { CallHost("internalSetBonusCount"); }

std::string Platform::GetPhoneModel() {
    HostValue v = CallHost("getModel");
    // Any reply that is not a text gives an empty model name.
    auto* text = std::get_if<std::string>(&v);
    return text ? *text : std::string();
}

void Platform::ShareImage(std::string_view imagePath, std::string_view text, int extraData) {
    CallHost("shareImage", {std::string(imagePath), std::string(text), int64_t(extraData)});
}

// --- Screenshots.

void Platform::TakeScreenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish) {
    // The callbacks are moved into the routine because it goes on after this call has returned.
    StartRoutine(Screenshot(std::move(onStart), std::move(onFinish)));
}

engine::Routine Platform::Screenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish) {
    // A file time counts 100-nanosecond ticks from 1601, the local clock from the year 1.
    constexpr int64_t kFileTimeOrigin = 504911232000000000;
    // Runs before the wait, so what the caller changes here can still be part of the frame that is
    // captured.
    if (onStart) onStart();
    co_await engine::EndOfFrame();
    ToastLong("Wait a moment, we are taking a photo..");
    auto folder = world().Get<engine::PrefsStore>().FilePath().parent_path();
    // On this way out onFinish is not called, although onStart has already run. A caller that
    // hides something in onStart cannot count on onFinish to bring it back.
    if (!engine::GlContext::alive() || folder.empty()) {
        engine::Log::Warning("no screen or no save folder to take a picture into");
        co_return;
    }
    // The name is a tick count, so pictures taken one second apart differ by 10000000 and do not
    // overwrite each other.
    std::string path = folder.string() + "/" + std::to_string(world().localTicks() - kFileTimeOrigin) + ".png";
    const engine::Device& d = world().device();
    engine::SavePng(engine::ReadScreen(0, 0, d.screenWidth, d.screenHeight), path);
    if (onFinish) onFinish(path);
}

// --- Registration.

void Platform::RegisterOnPurchaseListener(const engine::Component* owner, std::function<void(const std::string&)> f) {
    onPurcasePackageSuccess.Subscribe(owner, std::move(f));
}

void Platform::RegisterFullScreenExitClosedListener(const engine::Component* owner, std::function<void()> f) {
    onFullSCreenExitClosed.Subscribe(owner, std::move(f));
}

void Platform::SetVideoStateListener(const engine::Component* owner, std::function<void()> f) {
    // These handlers run both for VideoReceiveSuccess and for VideoClosed, and get no argument
    // that tells the two apart.
    videoStateListener.Subscribe(owner, std::move(f));
}

void Platform::RemoveVideoStateListener(const engine::Component* owner) { videoStateListener.Unsubscribe(owner); }

// --- Messages.

void Platform::Receive(const engine::HostMessage& message) {
    // Names are compared exactly, and a name that matches none of them is only logged. The
    // argument is passed on for purchases alone.
    const std::string& m = message.method;
    if (m == "OnPurchaseSuccess") return OnPurchaseSuccess(message.argument);
    if (m == "HideFullScreenSmallFromAndroid") return HideFullScreenSmallFromAndroid();
    if (m == "VideoReceiveSuccess") return VideoReceiveSuccess();
    if (m == "VideoReceiveFailed") return VideoReceiveFailed();
    if (m == "VideoClosed") return VideoClosed();
    engine::Log::Warning("host: the bridge has no message \"{}\"", m);
}

void Platform::OnPurchaseSuccess(const std::optional<std::string>& productId) {
    engine::Log::Debug("on purchase success: {}", productId.value_or(""));
    if (!productId) return;
    // Listeners hear of every product id, even one that is not in coinSkus, and they run before
    // the grant below, so they still see the old balances.
    onPurcasePackageSuccess.Raise(*productId);
    auto found = std::find(coinSkus.begin(), coinSkus.end(), *productId);
    // The position in the list becomes the index of the grant: "energy_2" is found at 7.
    if (found != coinSkus.end()) GiveRewardAfterPurchase(int(found - coinSkus.begin()));
}

void Platform::HideFullScreenSmallFromAndroid() {
    engine::Log::Debug("hide fullScreen small");
    onFullSCreenExitClosed.Raise();
}

void Platform::VideoReceiveSuccess() { videoStateListener.Raise(); }

void Platform::GiveRewardAfterPurchase(int index) {
    DataManager* data = Data();
    // This test also covers GrantSale, which uses the data manager and the index without testing
    // them again.
    if (!data || index < 0 || index >= int(coinSkus.size())) return;
    if (index < kFirstEnergyPack) {
        Flurry_BuyCoin(coinSkus[size_t(index)]);
        // For example, "coin_3" has index 2 and adds 30000 cash.
        data->AddCashNum(coinCount[size_t(index)]);
        AudioManager::Play(AudioManager::AudioType::S_Cash);
    } else if (index < kFirstOffer) {
        Flurry_BuyEnergy(coinSkus[size_t(index)]);
        // The same table serves energy: index 7 adds 30.
        data->AddEnergyNum(coinCount[size_t(index)]);
        AudioManager::Play(AudioManager::AudioType::S_Energy);
    } else {
        GrantSale(index);
    }
}

// Buying an offer pack ends the window in progress; the offer goes on with its remaining whole windows.
void Platform::GrantSale(int index) {
    // Reached only from GiveRewardAfterPurchase, which has made sure that the data manager exists
    // and that the index is at least kFirstOffer.
    DataManager& data = *Data();
    int id = index - kFirstOffer;
    Flurry_LTOSuccess(id);
    Flurry_LTOLevel(id);
    int left = data.leftSaleTime;
    // Drops the started window: with windows of 100 and 250 left, 250 - 50 leaves 200. With less
    // than one window left the result is 0.
    int wholeWindows = left - left % DataManager::SingleSaleTime;
    // The remaining length is added to the current local time span, so what is stored is a point
    // in time and not a duration.
    data.SetSaleTime(int(wholeWindows + DataManager::TimeSec::LocalTimeSpan()));
    using T = DataManager::ShopToolType;
    // Ordered by offer id, which is the billing index minus 9: "sale_1" has id 0 and stands for
    // blood bags. The size test below keeps a larger id from reading past the table.
    static constexpr std::array<std::pair<T, std::string_view>, 3> kPacks{
        {{T::BloodBag, "Blood Bag +20"}, {T::NeedleB, "Adrenaline +20"}, {T::SuperStyptic, "Super Styptic +20"}}};
    if (id < int(kPacks.size())) {
        data.SetToolNum(kPacks[size_t(id)].first, SaleItemCount);
        ToastShort(kPacks[size_t(id)].second);
    }
    if (auto* ui = UIManager::Instance.ifAlive()) ui->DisableUIPanel(UIManager::UIPanelType::Sale);
}

void Platform::VideoClosed() {
    size_t award = size_t(vedioAward);
    // Keeps an award value outside the enum from reading past kAwards.
    if (award < kAwards.size()) {
        if (DataManager* data = Data()) {
            switch (vedioAward) {
                case AwardType::Reborn: break;  // the revive dialog revives the patient
                case AwardType::Cash: data->AddCashNum(kVideoCash); break;
                case AwardType::Energy: data->AddEnergyNum(1); break;
                // Covers the four aid items. All of them raise the same counter, whatever its name
                // says, and their row in kAwards tells which stock grows: BloodBag is award 4, and
                // row 4 names the blood bag stock.
                default:
                    awardAdrenalineNum++;
                    data->SetisShopToolNumDirty(true);
                    data->SetToolNum(kAwards[award].stock, 1);
            }
        }
        ToastShort(kAwards[award].toast);
        FlurryLogEventMap("VideoAds", "VideoClose", kAwards[award].name);
    }
    // There is no screen to refresh when the video was watched outside of an operation.
    if (auto* screen = PlayingScreen::Current()) screen->RefreshAidButtons();
    // Raised last, so that listeners see the balances and stocks with the award already in them.
    videoStateListener.Raise();
}

// --- Focus: pending notifications are cancelled, and new ones scheduled when the game goes to the background.

void Platform::OnApplicationFocus(bool focused) {
    if (focused) {
        CallHost("internalCancelNotification");
        return;
    }
    if (!Data()) return;
    // Cancelling first keeps a repeated loss of focus from piling up reminders, and clears old
    // ones even if the player has turned notifications off.
    CallHost("internalCancelNotification");
    if (Data()->Notification()) ScheduleNotifications();
}

// The caller has checked the data manager. Whole division turns the server time into a day number,
// so two and a half days' worth of seconds gives day 2, which is compared with the day of the last
// bonus. The network test comes first, so the server time is not asked for when offline.
void Platform::ScheduleNotifications() {
    // Without a network the bonus cannot be checked, so the bonus reminder is left out.
    bool hasGetBonus = !IsNetworkAccess() || GetServerTime() / DataManager::SecOfOneDay == Data()->LastGetBonusDay();
    // The host value takes a list of owning strings, so the constant views are copied.
    std::vector<std::string> messages(notification.begin(), notification.end());
    CallHost("internalSetNotification", {hasGetBonus, std::string(NotificationTitle), messages});
}

// --- Analytics.

int Platform::ExchangeLevel(int levelIndex) {
    // Negative training levels must leave before the arithmetic: -1 would otherwise come out as 0.
    if (levelIndex < 0) return levelIndex;
    // Levels come in groups of four, and the last of each group is a rescue: index 3 becomes 49, 7
    // becomes 50 and 63 becomes 64.
    if (levelIndex % 4 == 3) return levelIndex / 4 + 49;
    // The other three slots are numbered without gaps: 0, 1, 2 become 1, 2, 3, then 4 becomes 4
    // and 62 becomes 48. The numbers stay distinct only up to index 63, since 64 would give 49
    // again.
    return levelIndex % 4 + 3 * (levelIndex / 4) + 1;
}

namespace {
// Takes the raw level index and converts it here; a number that has already been converted would
// be changed twice.
void LevelEvent(std::string_view name, int id) {
    Platform::FlurryLogEventMap(Platform::LevelTitle, name, std::to_string(Platform::ExchangeLevel(id)));
}
}  // namespace

void Platform::Flurry_LevelStart(int id) { LevelEvent("Level_Start", id); }
void Platform::Flurry_LevelFirstPlay(int id) { LevelEvent("Level_FirstPlay", id); }
void Platform::Flurry_LevelFirstWin(int id) { LevelEvent("Level_FirstWin", id); }
void Platform::Flurry_LevelComplete(int id) { LevelEvent("Level_Complete", id); }
void Platform::Flurry_LevelFail(int id) { LevelEvent("Level_Fail", id); }
void Platform::Flurry_LevelUncomplete(int id) { LevelEvent("Level_Uncomplete", id); }
void Platform::Flurry_LevelPause(int id) { LevelEvent("Level_Pause", id); }

void Platform::Flurry_WastData(int level_id, int step) {
    // The level is part of the event name and the step is the value: level index 3 at step 2 sends
    // "Level_49" with "2".
    FlurryLogEventMap("WasteData", "Level_" + std::to_string(ExchangeLevel(level_id)), std::to_string(step));
}

void Platform::Flurry_AbandonAdvice(int level_id) {
    // Here the level is the value, so all levels share one event name.
    FlurryLogEventMap("WasteData", "AbandonAdvice", std::to_string(ExchangeLevel(level_id)));
}

void Platform::Flurry_SpecialKnife(int level_id) {
    FlurryLogEventMap("WasteData", "SpecialKnife", std::to_string(ExchangeLevel(level_id)));
}

// Sent once per step name: the name is stored (and saved) before the event goes out.
void Platform::Flurry_TutorialStep(std::string_view stepName) {
    GameStore store = GameStore::Current();
    // The step name itself is the key, without a prefix, so two steps with the same name count as
    // one.
    if (store.Has(stepName)) return;
    store.Mark(stepName);
    FlurryLogEventMap(TutorialTitle, "Tutorial", stepName);
}

void Platform::Flurry_DailyBonus(int id) { FlurryLogEventMap(ViewTitle, "DailyBonus", "Day" + std::to_string(id)); }

void Platform::Flurry_Achievement(AchievementMgr::AchievementType type) {
    FlurryLogEventMap("Achievement", "AchievementComplete", AchievementMgr::NameOf(type));
}

std::string_view Platform::SaleToolName(int id) {
    // An id outside the table takes the nearest name: -1 gives "SCALPEL" and 9 gives "GAUZE".
    return saleToolName[size_t(std::clamp(id, 0, int(saleToolName.size()) - 1))];
}

void Platform::Flurry_LTOShow(int id) { FlurryLogEventMap(LTOTitle, "LTO_Show", SaleToolName(id)); }
void Platform::Flurry_LTOBuy(int id) { FlurryLogEventMap(LTOTitle, "LTO_Buy", SaleToolName(id)); }
void Platform::Flurry_LTOSuccess(int id) { FlurryLogEventMap(LTOTitle, "LTO_Success", SaleToolName(id)); }

void Platform::Flurry_LTOLevel(int id) {
    // Without a data manager the event still goes out, with a star count of 0.
    int stars = Data() ? Data()->TotalStarNum() : 0;
    // Offer and stars are joined into one value, such as "NARCOTIC_StarNum:12" for id 1 with 12
    // stars.
    FlurryLogEventMap(LTOTitle, "LTO_Level", std::string(SaleToolName(id)) + "_StarNum:" + std::to_string(stars));
}

void Platform::Flurry_BuyCoin(std::string_view productId) { FlurryLogEventMap(ChargeTitle, "CoinBuy", productId); }
void Platform::Flurry_BuyEnergy(std::string_view productId) { FlurryLogEventMap(ChargeTitle, "EnergyBuy", productId); }
void Platform::Flurry_AdsShow() { FlurryLogEventMap(ViewTitle, "AdsShow", "Times"); }
void Platform::Flurry_MoreGames() { FlurryLogEventMap(ViewTitle, "MoreGames", "Click"); }

void Platform::SendStoreEvent(std::string_view name, std::string_view value, int num) {
    // Sends one event per item bought, so three gauzes count as three events; a count of zero or
    // less sends none.
    for (int i = 0; i < num; i++) FlurryLogEventMap(StoreTitle, name, value);
}

void Platform::Flurry_BuyScalpel(int num) { SendStoreEvent("Scalpel_Buy", "Scalpel", num); }
void Platform::Flurry_BuyGauze(int num) { SendStoreEvent("Gauze_Buy", "Gauze", num); }
void Platform::Flurry_BuyNarcotic(int num) { SendStoreEvent("Narcotic_Buy", "Narcotic", num); }
void Platform::Flurry_BuyStyptic(int num) { SendStoreEvent("Styptic_Buy", "Styptic", num); }
void Platform::Flurry_BuyForceps(int num) { SendStoreEvent("Forceps_Buy", "Forceps", num); }
void Platform::Flurry_BuyEpinephrine(int num) { SendStoreEvent("Epinephrine_Buy", "Epinephrine", num); }
void Platform::Flurry_BuyBloodBag(int num) { SendStoreEvent("BloodBag_Buy", "BloodBag", num); }
void Platform::Flurry_BuyAED(int num) { SendStoreEvent("AED_Buy", "AED", num); }
void Platform::Flurry_BuySuperStypic(int num) { SendStoreEvent("SuperStypic_Buy", "SuperStypic", num); }
void Platform::Flurry_BuyDrill(int num) { SendStoreEvent("Drill_Buy", "Drill", num); }
void Platform::Flurry_BuySaw(int num) { SendStoreEvent("Saw_Buy", "Saw", num); }
