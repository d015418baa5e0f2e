// The bridge to the application's host: billing, adverts and rewarded videos, analytics, notifications, toasts and
// server time.
//
// Every host call is an operation here that calls the host method of that name; without a host (a build that has
// none, or a host that is not present) each call does nothing and returns its fixed default, so the whole game runs
// without one. Host messages arrive by name on the frame loop (`OnPurchaseSuccess`, `VideoClosed`, ...). The bridge
// also turns purchases and rewarded videos into grants and schedules the notifications when the game loses focus.
// Handlers registered by screens go with their owners: a handler whose screen is gone is never called.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/achievement_mgr.h"
#include "platform/host/host.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"

class Platform : public engine::Component {
public:
    // The reward of the next closed rewarded video.
    enum class AwardType { Reborn, Cash, Energy, Adrenaline, BloodBag, SuperStypic, Expert };
    using VideoAdsDel = engine::Event<>;
    using OnPurcasePackageSuccess = engine::Event<const std::string&>;
    using OnFullSCreenExitClosedListener = engine::Event<>;

    static inline engine::Handle<Platform> Instance;
    // Product identifiers in the host's billing order; the first nine are the cash and energy packs.
    static constexpr std::array<std::string_view, 14> coinSkus{"coin_1", "coin_2",   "coin_3",   "coin_4",   "coin_5",
                                                               "coin_6", "energy_1", "energy_2", "energy_3", "sale_1",
                                                               "sale_2", "sale_3",   "sale_4",   "sale_5"};
    static constexpr std::array<int, 9> coinCount{5000, 13000, 30000, 65000, 170000, 350000, 10, 30, 80};
    static constexpr std::array<std::string_view, 5> saleToolName{"SCALPEL", "NARCOTIC", "FORCEPS", "STYPTIC", "GAUZE"};
    static constexpr int SaleItemCount = 20;  // items in each offer pack
    static inline bool IsShowingFeatureView = false;
    static inline AwardType vedioAward = AwardType::Reborn;
    static inline VideoAdsDel videoStateListener;
    static inline int awardAdrenalineNum = 0;  // aid items won by videos today
    static inline OnPurcasePackageSuccess onPurcasePackageSuccess;
    static inline OnFullSCreenExitClosedListener onFullSCreenExitClosed;
    static constexpr std::string_view NotificationTitle = "Tarnwick";
    static constexpr std::array<std::string_view, 4> notification{
        "Dear doctor, did you have a good rest? Patients are waiting for you.",
        "Hello doctor, your daily bonus has been put on your desk!",
        "Hey doctor! It's time to go back to work! We have a lot of patients.",
        "Doctor! Please! You gonna help these poor patients!"};

    static constexpr std::string_view ViewTitle = "View", ChargeTitle = "Charge", LTOTitle = "LTO",
                                      StoreTitle = "Store", LevelTitle = "Level", TutorialTitle = "Tutorial";

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // The host of the running world, or null in a build without one.
    static engine::Host* currentActivity();

    // --- Host calls.
    static void CreateBilling();
    static void Billing(int id);
    static void ShowFeatureView();
    static void HideFeatureView();
    static bool IsFullScreenSmallShowing();
    static void ShowFullScreenExitSmall();
    static void ShowFullScreenSmall();
    static void HideFullScreenSmall();
    static int64_t GetTimeLeft();
    static void HideFakeLoading();
    static int64_t GetServerTime();
    static void ShowMoreGames();
    static void Rating();
    static void FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value);
    static void ToastShort(std::string_view toastString);
    static void ToastLong(std::string_view toastString);
    static bool IsNetworkAccess();
    static bool CanShowVideoAds();
    static bool IsVideoAdsReady();
    static void DisplayVideoAds(AwardType type, bool force);
    static bool IsMultiTouchSupported();
    static bool IsFullScreenSmallReady();
    static bool IsAdsFree();
    static void SetAdsFree();
    static void FlurryLogEvent(std::string_view eventName);
    static int GetBonusCount();
    static void SetBonusCount();
    static std::string GetPhoneModel();
    static void ShareImage(std::string_view imagePath, std::string_view text, int extraData);

    // Takes a picture of the screen at the end of the frame into the save's folder, as "/" + the local time as a
    // file time + ".png", with a toast meanwhile; `onFinish` gets the file's path.
    void TakeScreenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish);

    // --- Registration; each handler goes with its owner.
    static void RegisterOnPurchaseListener(const engine::Component* owner, std::function<void(const std::string&)> f);
    static void RegisterFullScreenExitClosedListener(const engine::Component* owner, std::function<void()> f);
    static void SetVideoStateListener(const engine::Component* owner, std::function<void()> f);
    static void RemoveVideoStateListener(const engine::Component* owner);

    // --- Host messages.
    void OnPurchaseSuccess(const std::optional<std::string>& productId);
    void HideFullScreenSmallFromAndroid();
    void VideoReceiveSuccess();
    void VideoReceiveFailed() {}
    void VideoClosed();
    void GiveRewardAfterPurchase(int index);

    // --- Analytics.
    static void Flurry_LevelStart(int id);
    static void Flurry_LevelFirstPlay(int id);
    static void Flurry_LevelFirstWin(int id);
    static void Flurry_LevelComplete(int id);
    static void Flurry_LevelFail(int id);
    static void Flurry_LevelUncomplete(int id);
    static void Flurry_LevelPause(int id);
    static void Flurry_WastData(int level_id, int step);
    static void Flurry_AbandonAdvice(int level_id);
    static void Flurry_SpecialKnife(int level_id);
    static void Flurry_TutorialStep(std::string_view stepName);
    static void Flurry_DailyBonus(int id);
    static void Flurry_Achievement(AchievementMgr::AchievementType type);
    static void Flurry_LTOShow(int id);
    static void Flurry_LTOBuy(int id);
    static void Flurry_LTOSuccess(int id);
    static void Flurry_LTOLevel(int id);
    static void Flurry_BuyCoin(std::string_view productId);
    static void Flurry_BuyEnergy(std::string_view productId);
    static void Flurry_AdsShow();
    static void Flurry_MoreGames();
    static void Flurry_BuyScalpel(int num);
    static void Flurry_BuyGauze(int num);
    static void Flurry_BuyNarcotic(int num);
    static void Flurry_BuyStyptic(int num);
    static void Flurry_BuyForceps(int num);
    static void Flurry_BuyEpinephrine(int num);
    static void Flurry_BuyBloodBag(int num);
    static void Flurry_BuyAED(int num);
    static void Flurry_BuySuperStypic(int num);
    static void Flurry_BuyDrill(int num);
    static void Flurry_BuySaw(int num);

    // The number under which analytics knows a level: training levels as they are, rescues 49 to 64, the other
    // slots 1 to 48.
    static int ExchangeLevel(int levelIndex);

private:
    static engine::HostValue CallHost(std::string_view method, const std::vector<engine::HostValue>& args = {});
    static bool CallBool(std::string_view method, bool fallback);
    static int64_t CallNumber(std::string_view method, int64_t fallback);
    static void SendStoreEvent(std::string_view name, std::string_view value, int num);
    static std::string_view SaleToolName(int id);
    void Receive(const engine::HostMessage& message);
    void GrantSale(int index);
    void ScheduleNotifications();
    engine::Routine Screenshot(std::function<void()> onStart, std::function<void(const std::string&)> onFinish);
};
