// The cash, energy, offer and daily-bonus dialogs on their real templates.
#include <gtest/gtest.h>

#include "dialog_world.h"
#include "menus/ui_cash.h"
#include "menus/ui_daily_bonus.h"
#include "menus/ui_energey.h"
#include "menus/ui_sale.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

using engine::HostValue;
using Shop = DataManager::ShopToolType;

class EconomyDialogsTest : public ::testing::Test {
protected:
    DialogWorld d;
};

// Either part of a pack must bill the same product. Packs are numbered from 1 in the template and
// products from 0, so Pack1 bills 0 and Pack6 bills 5.
TEST_F(EconomyDialogsTest, EachCashPackBillsItsProductAndTheDialogWaitsForTheGrant) {
    UICash& cash = d.Open<UICash>(UIPanelType::Cash);
    for (int i = 0; i < 6; i++) {
        for (const char* part : {"/Picture", "/Price"}) {
            DialogWorld::Press(cash, "Pack" + std::to_string(i + 1) + part);
            // The argument is cast to int64_t so that the comparison is made with the integer type
            // the host call carries.
            EXPECT_EQ(d.host().LastCall("internalBilling").args[0], HostValue(int64_t(i)));
        }
    }
    // Twelve presses have billed by now, but no purchase was confirmed, so the dialog has to be
    // still open.
    EXPECT_TRUE(d.IsOpen(UIPanelType::Cash));
    // The cash comes with the host's message and not with the press: coin_6 is the sixth pack, and
    // its 350000 is the whole balance afterwards.
    d.host().Send("OnPurchaseSuccess", "coin_6");
    d.m.w.Frames();
    EXPECT_EQ(d.data().CashNum(), 350000);
    DialogWorld::Press(cash, "Close");
    EXPECT_FALSE(d.IsOpen(UIPanelType::Cash));
}

TEST_F(EconomyDialogsTest, AnExchangePaysCashForEnergyPastEightOrSendsThePlayerToTheCashDialog) {
    struct Case {
        int cash, energy, deal, cashAfter, energyAfter;
        bool cashDialog;
    };
    // Deal 1 trades 2000 cash for 3 energy (7 + 3 = 10), deal 2 trades 5000 for 10, and deal 3
    // trades 15000 for 40 (7 + 40 = 47). The last case is one cash short of deal 2, so both counts
    // stay as they were and the cash dialog opens.
    for (const Case& c : std::vector<Case>{{2000, 7, 1, 0, 10, false},
                                           {15000, 7, 3, 0, 47, false},
                                           {5000, 0, 2, 0, 10, false},
                                           {4999, 2, 2, 4999, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "deal " << c.deal << " with " << c.cash);
        // All cases share one world, so both counts are set again before the dialog opens.
        d.data().SetCashNum(c.cash);
        d.data().SetEnergyNum(c.energy);
        UIEnergey& energy = d.Open<UIEnergey>(UIPanelType::Energy);
        DialogWorld::Press(energy, "Deal" + std::to_string(c.deal) + "/Price");
        d.m.w.Frames();
        EXPECT_EQ(d.data().CashNum(), c.cashAfter);
        EXPECT_EQ(d.data().EnergyNum(), c.energyAfter);
        EXPECT_EQ(d.IsOpen(UIPanelType::Cash), c.cashDialog);
        EXPECT_TRUE(d.IsOpen(UIPanelType::Energy));
        // Both dialogs are closed before the next case; a cash dialog left over from this one
        // would spoil its IsOpen check.
        d.m.ui().DisableUIPanel(UIPanelType::Cash);
        d.m.ui().DisableUIPanel(UIPanelType::Energy);
        d.m.w.Frames();
    }
}

TEST_F(EconomyDialogsTest, TheVideoButtonShowsOnlyWithAReadyVideoAndItsVideoGivesOneEnergy) {
    UIEnergey& without = d.Open<UIEnergey>(UIPanelType::Energy);
    EXPECT_FALSE(DialogWorld::Part(without, "Video").activeSelf());  // the host cannot play videos
    d.m.ui().DisableUIPanel(UIPanelType::Energy);
    d.m.w.Frames();

    // With a version answered but no video ready, the button stays hidden and carries the other
    // sprite name.
    d.host().Answer("GetSDKVersion", int64_t(21));
    d.host().Answer("isAdReadyToDisplay", false);
    UIEnergey& energy = d.Open<UIEnergey>(UIPanelType::Energy);
    engine::Object& video = DialogWorld::Part(energy, "Video");
    EXPECT_FALSE(video.activeSelf());
    EXPECT_EQ(energy.videoBtnSprite->spriteName(), "tiLiShiPin_Hui");

    // The open dialog must pick up the change by itself: the host's message and a frame bring the
    // button back without reopening.
    d.host().Answer("isAdReadyToDisplay", true);
    d.host().Send("VideoReceiveSuccess");
    d.m.w.Frames();
    EXPECT_TRUE(video.activeSelf());
    EXPECT_EQ(energy.videoBtnSprite->spriteName(), "tiLiShiPin");
    EXPECT_TRUE(video.GetComponent<engine::TweenScale>()->enabled());

    // The fake host answers the playRewarded call with VideoClosed, so the click below sets off
    // the whole round from playing to reward.
    d.host().ReplyTo("playRewarded", {{"VideoClosed"}});
    // Reading the count here keeps the check free of the starting energy.
    int before = d.data().EnergyNum();
    MenusWorld::Click(video);
    // The button has to vanish within the click, before a frame runs, so that the same video
    // cannot be asked for twice. The energy is checked after the frame.
    EXPECT_FALSE(video.activeSelf());
    d.m.w.Frames();
    EXPECT_EQ(d.data().EnergyNum(), before + 1);
}

// The offer clock belongs to the main table; the dialog shows its window and the time left in that window.
TEST_F(EconomyDialogsTest, TheOfferShowsThePackOfEachWindowAndBillsIt) {
    struct Case {
        int window, left;
        const char* shown;
        int product;
        const char* time;
    };
    // Windows count down from 2 to 0, and left is the time to the end of the last one. The label
    // leaves out the windows still to come: 518399 - 2 * 172800 = 172799 seconds, which is
    // 47:59:59. In window 1, taking off 172800 leaves 3723 seconds, or 01:02:03.
    for (const Case& c : std::vector<Case>{{2, 518399, "BloodBag", 9, "47:59:59"},
                                           {1, 172800 + 3723, "Adrenaline", 10, "01:02:03"},
                                           {0, 59, "SuperStypic", 11, "00:00:59"}}) {
        SCOPED_TRACE(c.shown);
        // The index and the time left are written directly, so they must agree: 518399 / 172800
        // rounds down to 2.
        d.data().curSaleIndex = c.window;
        d.data().leftSaleTime = c.left;
        UISale& sale = d.Open<UISale>(UIPanelType::Sale);
        // All three items are checked, so a second pack left visible fails too.
        for (const char* item : {"BloodBag", "Adrenaline", "SuperStypic"})
            EXPECT_EQ(DialogWorld::Part(sale, item).activeSelf(), std::string(item) == c.shown) << item;
        EXPECT_EQ(sale.saleTimeLabel->text(), c.time);
        DialogWorld::Press(sale, "Buy");
        EXPECT_EQ(d.host().LastCall("internalBilling").args[0], HostValue(int64_t(c.product)));
        d.m.ui().DisableUIPanel(UIPanelType::Sale);
        d.m.w.Frames();
    }
}

TEST_F(EconomyDialogsTest, BuyingTheFirstPackEndsItsWindowAndClosesTheOffer) {
    // Sale times count seconds from FirstStartTime, so the test clock is converted to that scale
    // first. The stored value is the end of the whole offer: now plus three windows less 100
    // seconds, which puts the player 100 seconds into the first window.
    int64_t span = d.m.w.seconds - DataManager::FirstStartTime;
    d.data().SetSaleTime(int(span) + 3 * DataManager::SingleSaleTime - 100);
    // The time left and the window index repeat what the stored end implies, because the dialog
    // reads these two.
    d.data().leftSaleTime = 3 * DataManager::SingleSaleTime - 100;
    d.data().curSaleIndex = 2;
    UISale& sale = d.Open<UISale>(UIPanelType::Sale);
    DialogWorld::Press(sale, "Buy");
    d.host().Send("OnPurchaseSuccess", "sale_1");
    d.m.w.Frames(2);
    EXPECT_FALSE(d.IsOpen(UIPanelType::Sale));
    EXPECT_EQ(d.data().GetToolNum(Shop::BloodBag), 20);
    // Two whole windows are left: adrenaline next, from now.
    EXPECT_EQ(d.data().SaleTime() - DataManager::TimeSec::LocalTimeSpan(), 2 * DataManager::SingleSaleTime);
}

// Runs the daily bonus against a network state and a server time that the fake host answers. A
// test moves the day with SetDay and then calls Second, since an open dialog takes up new answers
// in its once-a-second update.
class DailyBonusTest : public EconomyDialogsTest {
protected:
    void SetUp() override {
        d.host().Answer("CheckNetworkAccess", true);
        SetDay(20000);
    }
    // The time lies one hour into the day, so whole days come out exact: 20000 * 86400 + 3600
    // divided by 86400 gives 20000 again.
    void SetDay(int64_t day) { d.host().Answer("internalGetServerTime", day * 86400 + 3600); }
    // Lets the once-a-second update run.
    void Second() {
        d.m.w.seconds += 1;
        for (int i = 0; i < 61; i++) d.m.w.Frames();
    }
    // The one cell that can be tapped, or -1.
    int DueCell(UIDailyBonus& bonus) {
        // The loop goes on after a hit, so a second enabled collider is reported instead of being
        // hidden by the first.
        int due = -1;
        for (int i = 0; i < UIDailyBonus::Days; i++) {
            if (!bonus.boxColliderList[size_t(i)]->enabled()) continue;
            EXPECT_EQ(due, -1) << "a second tappable cell";
            due = i;
        }
        return due;
    }
    // Clicks the cell whether or not it is due, which lets the tests try locked cells as well.
    void Tap(UIDailyBonus& bonus, int cell) { MenusWorld::Click(bonus.dailyBtnList[size_t(cell)]->gameObject()); }
};

TEST_F(DailyBonusTest, AWeekOfClaimsPaysEachDayOnceAndThenStartsOver) {
    struct Day {
        int cash, energy, scalpels, adrenaline;
    };
    const Day rewards[7] = {{200, 0, 0, 0},  {2000, 0, 0, 0}, {0, 0, 3, 0}, {0, 3, 0, 0},
                            {1200, 0, 0, 0}, {0, 5, 0, 0},    {0, 0, 0, 3}};
    UIDailyBonus& bonus = d.Open<UIDailyBonus>(UIPanelType::DailyBonus);
    for (int day = 0; day < 7; day++) {
        SCOPED_TRACE(testing::Message() << "day " << day + 1);
        // Days may be missed: the chain goes on where it stopped.
        SetDay(20000 + day * 2);
        // Without this update the open dialog would still show the cells of the previous day.
        Second();
        ASSERT_EQ(DueCell(bonus), day);
        EXPECT_EQ(bonus.dailyBtnList[size_t(day)]->spriteName(), "dangtianlingqu");
        EXPECT_EQ(bonus.dailyBtnList[size_t(day)]->width(), UIDailyBonus::TodayCellSize);
        // Rewards add up over the week, so they are checked as differences: day 2 ends with 2200
        // cash, of which 2000 are its own.
        Day before{d.data().CashNum(), d.data().EnergyNum(), d.data().GetToolNum(Shop::Knife),
                   d.data().GetToolNum(Shop::NeedleB)};
        Tap(bonus, day);
        Tap(bonus, day);  // a second tap the same day pays nothing
        EXPECT_EQ(d.data().CashNum() - before.cash, rewards[day].cash);
        EXPECT_EQ(d.data().EnergyNum() - before.energy, rewards[day].energy);
        EXPECT_EQ(d.data().GetToolNum(Shop::Knife) - before.scalpels, rewards[day].scalpels);
        EXPECT_EQ(d.data().GetToolNum(Shop::NeedleB) - before.adrenaline, rewards[day].adrenaline);
        // Right after the seventh claim the count still reads 7; the update below is what takes it
        // back to 0.
        EXPECT_EQ(d.data().ContinousDailyBonus(), day + 1);
        EXPECT_EQ(d.data().LastGetBonusDay(), 20000 + day * 2);
        Second();
        EXPECT_EQ(DueCell(bonus), -1);
        // Day 7 is left out because by then the update has cleared the week and no cell is marked
        // as claimed.
        for (int i = 0; i <= day && day < 6; i++) {
            EXPECT_EQ(bonus.dailyBtnList[size_t(i)]->spriteName(), "yilingqu");
            EXPECT_TRUE(bonus.tweenScaleList[size_t(i)]->gameObject().activeSelf());
        }
    }
    // After day 7 the week starts over: every cell unclaimed and locked until the next server day.
    EXPECT_EQ(d.data().ContinousDailyBonus(), 0);
    EXPECT_EQ(bonus.dailyBtnList[0]->spriteName(), "weilingqu");
    EXPECT_FALSE(bonus.tweenScaleList[6]->gameObject().activeSelf());
    // The last claim was on day 20000 + 6 * 2 = 20012, so 20013 is the first day on which cell 0
    // can be due.
    SetDay(20013);
    Second();
    EXPECT_EQ(DueCell(bonus), 0);
    // A cell becoming due stores nothing; only the claim moves the stored day.
    EXPECT_EQ(d.m.store().GetNumber(Key::LastGetBonusDay), 20012);
}

TEST_F(DailyBonusTest, WithoutNetworkEverythingIsLockedAndTheDueCellOpensTwoSecondsAfterItReturns) {
    d.host().Answer("CheckNetworkAccess", false);
    UIDailyBonus& bonus = d.Open<UIDailyBonus>(UIPanelType::DailyBonus);
    engine::Object& notice = DialogWorld::Part(bonus, "NoNetwork");
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(DueCell(bonus), -1);
    // The click reaches a locked cell, and the chain must not advance.
    Tap(bonus, 0);
    EXPECT_EQ(d.data().ContinousDailyBonus(), 0);

    d.host().Answer("CheckNetworkAccess", true);
    // The returned network alone must not unlock a cell. Both updates here still find everything
    // locked, and the cell is due to be open after the two that follow.
    for (int i = 0; i < 2; i++) {
        Second();
        EXPECT_EQ(DueCell(bonus), -1);  // fresh server time is on its way
    }
    Second();
    Second();
    EXPECT_FALSE(notice.activeSelf());
    EXPECT_EQ(DueCell(bonus), 0);
}

// A server time below 0 is no day: storing day 0 would make the bonus due again at once.
TEST_F(DailyBonusTest, AClaimWhileTheServerTimeReadsBelowZeroIsRefused) {
    // The setter takes seconds and the store keeps whole days, so this is read back as 19999
    // below. The server stands at day 20000, which makes cell 0 due.
    d.data().SetLastGetBonusDay(19999 * 86400);
    UIDailyBonus& bonus = d.Open<UIDailyBonus>(UIPanelType::DailyBonus);
    ASSERT_EQ(DueCell(bonus), 0);
    // The time turns bad after the cell was unlocked and no update runs before the tap, so the
    // claim itself has to check the time.
    d.host().Answer("internalGetServerTime", int64_t(-1));
    Tap(bonus, 0);
    EXPECT_EQ(d.data().ContinousDailyBonus(), 0);
    EXPECT_EQ(d.data().CashNum(), 0);
    EXPECT_EQ(d.m.store().GetNumber(Key::LastGetBonusDay), 19999);
    // The next update treats the bad time like a lost network: the notice shows and all cells are
    // locked.
    Second();
    EXPECT_TRUE(DialogWorld::Part(bonus, "NoNetwork").activeSelf());
    EXPECT_EQ(DueCell(bonus), -1);
}

}  // namespace
}  // namespace tests
