/*
 * Checks the bridge between the game and its host with a FakeHost that records calls, gives
 * prepared answers and sends messages. SetUp starts the services, runs a frame and clears the
 * recorded calls, so what the tests read was caused by them alone. Messages from the host take
 * effect in the next frame, so the tests run Frames before they look at what was granted.
 */
#include "core/platform.h"

#include <climits>

#include <gtest/gtest.h>

#include "core_world.h"
#include "platform/host/display.h"

namespace tests {
namespace {

using engine::HostValue;
using T = DataManager::ShopToolType;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.StartServices();
        w.Frames();
        w.host->calls.clear();
    }
    // The analytics events sent so far, as "title/name/value".
    std::vector<std::string> Events() const {
        // Other host calls are skipped, and the order of sending is kept. std::get throws if an
        // argument is not text, so a changed argument type fails the test.
        std::vector<std::string> events;
        for (auto& call : w.host->calls) {
            if (call.method != "flurryLogEventMap") continue;
            events.push_back(std::get<std::string>(call.args[0]) + "/" + std::get<std::string>(call.args[1]) + "/" +
                             std::get<std::string>(call.args[2]));
        }
        return events;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> toasts;
        for (auto& call : w.host->calls) {
            if (call.method == "showToastShort") toasts.push_back(std::get<std::string>(call.args[0]));
        }
        return toasts;
    }
    CoreWorld w;
};

TEST(PlatformWithoutHost, EveryCallTakesItsFixedDefault) {
    // No host is provided, so questions get -1, false or an empty text; multi-touch is the
    // exception and counts as supported.
    CoreWorld w(false);
    auto& display = w.world.Provide(std::make_unique<engine::Display>());
    w.StartServices();
    w.Frames();
    EXPECT_TRUE(display.neverSleeps());  // the bridge asks for it when it starts, host or not
    EXPECT_EQ(Platform::GetServerTime(), -1);
    EXPECT_EQ(DataManager::TimeSec::ServerTime(), -1);
    EXPECT_EQ(Platform::GetTimeLeft(), -1);
    EXPECT_FALSE(Platform::IsNetworkAccess());
    EXPECT_FALSE(Platform::CanShowVideoAds());
    EXPECT_TRUE(Platform::IsMultiTouchSupported());
    EXPECT_EQ(Platform::GetBonusCount(), -1);
    EXPECT_EQ(Platform::GetPhoneModel(), "");
    Platform::Billing(3);
    Platform::DisplayVideoAds(Platform::AwardType::Energy, true);
    // The award is remembered even though no video can be shown.
    EXPECT_EQ(Platform::vedioAward, Platform::AwardType::Energy);
}

TEST_F(PlatformTest, HostAnswersReachTheGameAndMessagesWaitForTheNextFrame) {
    w.host->Answer("GetSDKVersion", int64_t(21));
    w.host->Answer("internalGetServerTime", int64_t(86400 * 20));
    EXPECT_TRUE(Platform::CanShowVideoAds());
    EXPECT_EQ(Platform::GetServerTime(), 86400 * 20);
    // The host is asked again at each call and its answer is not kept, so lowering the version
    // turns the ads off at once.
    w.host->Answer("GetSDKVersion", int64_t(8));
    EXPECT_FALSE(Platform::CanShowVideoAds());
    w.host->Send("OnPurchaseSuccess", "energy_3");
    // The message has been sent but not yet handled, so the energy is still at its default of 8.
    // After the frame energy_3 has added 80.
    EXPECT_EQ(w.data().EnergyNum(), 8);
    w.Frames();
    EXPECT_EQ(w.data().EnergyNum(), 88);
    EXPECT_EQ(Events(), std::vector<std::string>{"Charge/EnergyBuy/energy_3"});
}

TEST_F(PlatformTest, PurchasesGrantByProductAndUnknownOnesGrantNothing) {
    int calls = 0;
    auto listener = w.world.CreateObject("Cash screen");
    auto owner = listener->AddComponent<FakePlaying>();
    Platform::RegisterOnPurchaseListener(owner.get(), [&](const std::string&) { calls++; });
    // coin_6 grants 350000; coin_7 and the message without a product grant nothing, although three
    // messages lead to two calls of the listener.
    w.host->Send("OnPurchaseSuccess", "coin_6");
    w.host->Send("OnPurchaseSuccess", "coin_7");
    w.host->Send("OnPurchaseSuccess");
    w.Frames();
    EXPECT_EQ(w.data().CashNum(), 350000);
    EXPECT_EQ(calls, 2);
    // A handler whose screen is gone is never called.
    w.world.Destroy(*listener);
    w.host->Send("OnPurchaseSuccess", "coin_1");
    w.Frames();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(w.data().CashNum(), 355000);
}

TEST_F(PlatformTest, AnOfferPackEndsTheWindowInProgress) {
    struct Case {
        int left, saleEnd;  // seconds of the offer left; the new end, seconds after the first start
    };
    // The time left is more than 172800 seconds, two days, in the first case, so the end moves to
    // now, 600, plus those two days. With 3000 left the end is now itself, 600, and the sale is
    // over.
    for (Case c : {Case{172800 + 5000, 172800 + 600}, Case{3000, 600}}) {
        w.seconds = kMorning + 600;  // ten minutes after the first start
        w.data().leftSaleTime = c.left;
        int adrenaline = w.data().GetToolNum(T::NeedleB);
        Platform::Instance->GiveRewardAfterPurchase(10);  // "sale_2"
        EXPECT_EQ(w.data().SaleTime(), c.saleEnd);
        EXPECT_EQ(w.data().GetToolNum(T::NeedleB), adrenaline + 20);
    }
    EXPECT_TRUE(w.data().SaleTimeOver());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Adrenaline +20", "Adrenaline +20"}));
    // Index 1 is the event of the second purchase.
    EXPECT_EQ(Events()[1], "LTO/LTO_Level/NARCOTIC_StarNum:0");
}

TEST_F(PlatformTest, AClosedVideoGrantsItsAwardOnce) {
    auto screen = w.world.CreateObject("Playing")->AddComponent<FakePlaying>();
    int handlers = 0;
    Platform::SetVideoStateListener(screen.get(), [&] { handlers++; });
    // Each playRewarded call is answered by both messages, so two videos make the handler run four
    // times.
    w.host->ReplyTo("playRewarded", {{"VideoReceiveSuccess"}, {"VideoClosed"}});
    Platform::awardAdrenalineNum = 0;
    Platform::DisplayVideoAds(Platform::AwardType::Expert, true);
    // Passing false leaves vedioAward as it was, so the second video grants Expert again and the
    // stock reaches 2.
    Platform::DisplayVideoAds(Platform::AwardType::Cash, false);  // the shop's video keeps the opener's award
    w.Frames();
    EXPECT_EQ(w.data().GetToolNum(T::Expert), 2);
    // Goes up once per closed video, even though the award is Expert.
    EXPECT_EQ(Platform::awardAdrenalineNum, 2);
    EXPECT_TRUE(w.data().isShopToolNumDirty());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Expert +1", "Expert +1"}));
    EXPECT_EQ(handlers, 4);
    EXPECT_GE(screen->aidRefreshes, 2);
    Platform::RemoveVideoStateListener(screen.get());
    Platform::vedioAward = Platform::AwardType::Cash;
    // VideoClosed alone grants the 100 cash. The handler count stays at 4 because the listener was
    // removed.
    w.host->Send("VideoClosed");
    w.Frames();
    EXPECT_EQ(w.data().CashNum(), 100);
    EXPECT_EQ(handlers, 4);
}

TEST_F(PlatformTest, LosingFocusSchedulesNotificationsOnlyWhenTheyAreOn) {
    w.host->Answer("CheckNetworkAccess", true);
    w.host->Answer("internalGetServerTime", int64_t(86400 * 30 + 50));
    // The server is in day 30 and the last bonus was taken on day 29, which makes the first
    // argument false.
    w.data().SetLastGetBonusDay(86400 * 29);
    w.world.SetFocus(false);
    w.Frames();
    ASSERT_EQ(w.host->CallCount("internalSetNotification"), 1);
    const auto& args = w.host->LastCall("internalSetNotification").args;
    EXPECT_EQ(args[0], HostValue(false));  // the bonus of the day has not been taken
    EXPECT_EQ(args[1], HostValue(std::string("Tarnwick")));
    EXPECT_EQ(std::get<std::vector<std::string>>(args[2]).size(), 4u);
    // Old notifications are cancelled before new ones are set.
    EXPECT_EQ(w.host->calls.front().method, "internalCancelNotification");
    w.world.SetFocus(true);
    w.Frames();
    EXPECT_EQ(w.host->CallCount("internalCancelNotification"), 2);
    w.data().SetNotification(false);
    w.world.SetFocus(false);
    w.Frames();
    // Each change of focus cancels, on losing it as well as on gaining it: three changes, three
    // cancels. With notifications off nothing new is scheduled, so the other count stays at 1.
    EXPECT_EQ(w.host->CallCount("internalCancelNotification"), 3);
    EXPECT_EQ(w.host->CallCount("internalSetNotification"), 1);
}

TEST_F(PlatformTest, AnalyticsNumbersLevelsAndSendsTutorialStepsOnce) {
    // The number is not a fixed offset from the level: -4 and 4 stay, 0 and 63 go up by one, while
    // 3 becomes 49 and 62 becomes 48.
    for (auto [level, number] : {std::pair{-4, -4}, {0, 1}, {3, 49}, {4, 4}, {62, 48}, {63, 64}}) {
        EXPECT_EQ(Platform::ExchangeLevel(level), number) << level;
    }
    Platform::Flurry_TutorialStep("Welcome");
    // The first call stores a key named after the step, and the second finds it and sends nothing.
    Platform::Flurry_TutorialStep("Welcome");
    Platform::Flurry_LTOShow(9);
    // Buying two sends one event per piece, hence the repeated last entry.
    Platform::Flurry_BuyGauze(2);
    EXPECT_TRUE(w.store().HasKey("Welcome"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Tutorial/Tutorial/Welcome", "LTO/LTO_Show/GAUZE",
                                                  "Store/Gauze_Buy/Gauze", "Store/Gauze_Buy/Gauze"}));
}

TEST_F(PlatformTest, TheFeatureViewIsAskedForOnlyWhenItsStateChanges) {
    // The flag is static and may carry a value from an earlier test, so it is set to a known state
    // first.
    Platform::IsShowingFeatureView = false;
    Platform::ShowFeatureView();
    Platform::ShowFeatureView();
    Platform::HideFeatureView();
    Platform::HideFeatureView();
    EXPECT_EQ(w.host->CallCount("internalShowFeatureView"), 1);
    EXPECT_EQ(w.host->CallCount("internalHideFeatureView"), 1);
}

}  // namespace
}  // namespace tests
