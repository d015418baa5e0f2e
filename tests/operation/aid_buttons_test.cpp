// The operation screen's aid buttons and banner, worked by touch: stock and "+", the shop detour with its video
// reward, the taps that are refused, the expert's button, the banners that health and bleeding call for, and the
// thresholds at which the aids' tutorials are due.
#include <optional>

#include <gtest/gtest.h>

#include "aid_world.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

using Shop = DataManager::ShopToolType;
using Aid = UIPlaying::AidType;
using Award = Platform::AwardType;
using Seen = void (DataManager::*)(bool);
// Setters held as member pointers let a case list the tutorials already seen as plain data and
// apply them to a world created later.
constexpr Seen kChuChan = &DataManager::SetHasShowChuChanTutorial, kBloodBag = &DataManager::SetHasShowBloodBagTutorial,
               kAdrenaline = &DataManager::SetHasShowAdrenalineTutorial;

// The widgets are pointers to members, not handles, because each case runs in a new world whose
// UIPlaying doesn't exist yet when the table is built.
struct AidCase {
    engine::Handle<engine::Sprite> UIPlaying::*button;
    engine::Handle<engine::Object> UIPlaying::*plus;
    engine::Handle<engine::Label> UIPlaying::*num;
    Shop stock;
    Award award;
};

const AidCase kAids[] = {
    {&UIPlaying::bloodBagBtnSprite, &UIPlaying::bloodBagPlus, &UIPlaying::bloodBagNumLabel, Shop::BloodBag,
     Award::BloodBag},
    {&UIPlaying::adrenalineBtnSprite, &UIPlaying::adrenalinePlus, &UIPlaying::adrenalineNumLabel, Shop::NeedleB,
     Award::Adrenaline},
    {&UIPlaying::superStypicBtnSprite, &UIPlaying::superStypicPlus, &UIPlaying::superStypicNumLabel, Shop::SuperStyptic,
     Award::SuperStypic},
    {&UIPlaying::expertBtnSprite, &UIPlaying::expertPlus, &UIPlaying::expertNumLabel, Shop::Expert, Award::Expert},
};

TEST(AidButtons, WithoutStockTheirPlusLeadsToTheShopWithTheirVideoReward) {
    for (const AidCase& c : kAids) {
        AidWorld w;
        UIPlaying& p = w.playing();
        w.Stock(c.stock, 0);
        // Stock is set directly in the data, so the buttons have to be refreshed by hand before
        // they are read.
        p.UpdateAidBtnState();
        SCOPED_TRACE(int(c.stock));
        EXPECT_TRUE((p.*c.plus)->activeSelf());
        EXPECT_FALSE((p.*c.num)->gameObject().activeSelf());
        EXPECT_EQ((p.*c.button)->spriteName(), UIPlaying::OriToolBtnSpriteName);
        // Cash is none of the four awards, so a match below proves that the tap set it. The static
        // value would otherwise carry over from an earlier test.
        Platform::vedioAward = Award::Cash;
        w.TapOn(*(p.*c.plus));
        EXPECT_TRUE(w.Open(UIPanelType::Shop));
        EXPECT_EQ(Platform::vedioAward, c.award);
        EXPECT_FALSE(w.InHand());
        // Back from the shop with one bought, the button shows it.
        w.ui().DisableUIPanel(UIPanelType::Shop);
        w.Stock(c.stock, 3);
        p.UpdateAidBtnState();
        EXPECT_FALSE((p.*c.plus)->activeSelf());
        EXPECT_EQ((p.*c.num)->text(), "x3");
    }
}

TEST(AidButtons, TapsAreRefusedOverTheCaseSheetDuringTheObservationAndADive) {
    AidWorld w;
    w.SeenAidTutorials();
    UIPlaying& p = w.playing();
    w.Stock(Shop::BloodBag, 5);
    p.SetCurHalth(1000);
    p.OnCaseBtnClick(nullptr);
    // The handler is called directly, since a touch might be stopped by a widget on top; this way
    // the refusal must come from the handler itself.
    p.OnBloodBagBtnClick(nullptr);
    EXPECT_EQ(w.Stock(Shop::BloodBag), 5);
    // Each obstacle is lifted before the next is set, so every refusal has a single cause.
    p.OnProfileCrossBtnClick(nullptr);
    w.data().isShowAEDTutorial = true;
    p.OnBloodBagBtnClick(nullptr);
    EXPECT_EQ(w.Stock(Shop::BloodBag), 5);
    w.data().isShowAEDTutorial = false;
    p.isObserving = true;
    p.OnBloodBagBtnClick(nullptr);
    p.isObserving = false;
    OperationCamMov::Current()->camMoveClass->isMoving = true;  // a dive in or out
    p.OnBloodBagBtnClick(nullptr);
    OperationCamMov::Current()->camMoveClass->isMoving = false;
    EXPECT_EQ(w.Stock(Shop::BloodBag), 5);
    EXPECT_EQ(p.CurHalth(), 1000);
    // The control: with all obstacles gone, a real touch takes one bag, from 5 to 4. Without it
    // the test would pass on a button that never worked.
    w.TapOn(*p.bloodBagBtnSprite);
    EXPECT_EQ(w.Stock(Shop::BloodBag), 4);
}

TEST(AidButtons, TheTrainingOperationsHaveNoneAndTheArrivalScenesShowThemAfterTheirIntro) {
    OperationWorld training(UIPlaying::TrainingLevelA);
    training.LoadOperation();
    EXPECT_FALSE(training.playing().bloodBagBtnSprite->gameObject().activeSelf());

    OperationWorld ambulance(10);
    ambulance.Camera(OperationCamMov::ScenceName::Ambulance);
    ambulance.LoadOperation();
    UIPlaying& p = ambulance.playing();
    EXPECT_FALSE(p.expertBtnSprite->gameObject().activeSelf());
    // Loading alone leaves the aid buttons hidden in this scene; this call brings them in, and the
    // expert shows its plus because none is in stock.
    p.ShowAfterIntro();
    EXPECT_TRUE(p.expertBtnSprite->gameObject().activeSelf());
    EXPECT_TRUE(p.expertPlus->activeSelf());
}

TEST(AidButtons, TheExpertOnLevelSixLeadsTheAdviceToItsFourthStepAndGreysOutAfterItsLastStep) {
    AidWorld w(6);
    UIPlaying& p = w.playing();
    w.Stock(Shop::Expert, 2);
    p.UpdateAidBtnState();
    p.ShowAdvice();
    // Gives the advice box time to appear. It must be seen here, or its absence at the end would
    // prove nothing.
    w.Seconds(0.5f);
    ASSERT_TRUE(p.adviceTweenPos->gameObject().activeSelf());
    w.TapOn(*p.expertBtnSprite);
    // The tap moves the advice straight to index 4, whatever step it stood at, and highlights the
    // button.
    EXPECT_EQ(p.adviceIndex, 4);
    EXPECT_EQ(p.expertBtnSprite->spriteName(), UIPlaying::SelectedToolBtnSpriteName);
    // A cell of the tool bar takes the highlight away.
    p.OnSelectToolBtnClick(*p.btnFuncList.at(0));
    EXPECT_EQ(p.expertBtnSprite->spriteName(), UIPlaying::OriToolBtnSpriteName);
    // Greys the button to 0.4 and turns its collider off, so it stays visible but takes no touch.
    // The plus is hidden too, which keeps it from leading to the shop.
    p.DisableExpertBtn();
    EXPECT_FALSE(p.expertBtnSprite->gameObject().GetComponent<engine::WidgetCollider>()->enabled());
    EXPECT_FLOAT_EQ(p.expertBtnSprite->color().r, 0.4f);
    EXPECT_FALSE(p.expertPlus->activeSelf());
    // The expert led the steps from its tap on: the box that named the player's next step has gone.
    w.Seconds(0.5f);
    EXPECT_FALSE(p.adviceTweenPos->gameObject().activeSelf());
}

// --- The banner.

struct BannerWorld : AidWorld {
    // Banners for the adrenaline and the styptic wait until their tutorials have been seen, so all
    // four are marked first. Bleeding then starts, and tests set its rate themselves.
    BannerWorld() {
        for (Seen seen : {&DataManager::SetHasShowAdrenalineTutorial, &DataManager::SetHasShowSuperStypicTutorial,
                          &DataManager::SetHasShowChuChanTutorial, &DataManager::SetHasShowBloodBagTutorial})
            (data().*seen)(true);
        playing().SingleStartBleeding();
    }
    bool BannerIn() {
        auto& tween = *playing().bannerTween;
        // Both halves are needed: the target alone already matches while the banner is still
        // sliding in, and the position alone may still match just as it starts to slide out.
        return tween.to == UIPlaying::BannerIn && tween.transform().localPosition() == UIPlaying::BannerIn;
    }
    // Drains from `from` at `rate` a second until `until`; gives the health at which the banner first changed.
    float DrainUntil(float from, int rate, float until, Shop& banner) {
        playing().SetCurHalth(from);
        playing().SetLoseHealthVal(rate);
        // Read after health and rate are set, so a banner that those calls raise at once is not
        // taken for a change during the drain.
        Shop before = playing().curBannerType;
        while (playing().CurHalth() > until) {
            // Taken before the frame runs, so the result is the health just before the change. At
            // 30 a second a frame costs about 0.5, which is why callers allow one point below the
            // threshold.
            float health = playing().CurHalth();
            Frames();
            if (playing().curBannerType != before) {
                banner = playing().curBannerType;
                return health;
            }
        }
        // No change came before `until`, and `banner` is left as it was. Being negative, the
        // result also fails the callers' lower bounds.
        return -1;
    }
};

TEST(AidBanner, FallingHealthCallsForTheBloodBagBelow1000AndTheAdrenalineBelow500) {
    BannerWorld w;
    Shop banner{};
    EXPECT_GE(w.DrainUntil(1020, 30, 0, banner), 999);  // the first frame below 1000
    EXPECT_EQ(banner, Shop::BloodBag);
    w.Frames(20);
    EXPECT_TRUE(w.BannerIn());
    // With no bag in stock the text speaks of purchase; with one it says "use", as the cross's
    // test shows.
    EXPECT_EQ(w.playing().bannerLabel->text(), "It's time to open SHOP to purchase an");
    // The blood bag's banner is already up and 520 is still above the adrenaline's threshold, so
    // the next change can only come from crossing 500.
    EXPECT_GE(w.DrainUntil(520, 30, 0, banner), 499);
    EXPECT_EQ(banner, Shop::NeedleB);
    EXPECT_EQ(w.playing().bannerSprite->spriteName(), "shenShangXian_01");
}

TEST(AidBanner, BeforeTheAdrenalinesTutorialNoBannerComesBelow500) {
    AidWorld w;
    w.data().SetHasShowChuChanTutorial(true);
    w.data().SetHasShowBloodBagTutorial(true);
    w.playing().SingleStartBleeding();
    // 480 lies below both thresholds. The blood bag's tutorial has been seen, yet its banner must
    // not step in for the adrenaline's.
    w.playing().SetCurHalth(480);
    w.playing().SetLoseHealthVal(10);
    w.Frames(10);
    EXPECT_EQ(w.playing().curBannerType, Shop::Bandage);  // none shown
}

TEST(AidBanner, ItsCrossKeepsTheSameBannerAwayUntilAnotherHasShown) {
    BannerWorld w;
    UIPlaying& p = w.playing();
    w.Stock(Shop::BloodBag, 1);
    Shop banner{};
    w.DrainUntil(1100, 300, 0, banner);
    w.Frames(20);
    EXPECT_EQ(p.bannerLabel->text(), "Doctor, attention please! It's time to use");
    w.TapOn(*p.bannerCrossBtn);
    w.Frames(20);
    EXPECT_FALSE(w.BannerIn());
    // Stops the drain so that health rests at 900, where the blood bag is still called for; only
    // the cross keeps its banner away.
    p.SetLoseHealthVal(0);
    p.SetCurHalth(900);
    w.Frames(20);
    EXPECT_FALSE(w.BannerIn());
    // Another type lifts the block as soon as it is shown, even though it is replaced within the
    // same frame and never slides in.
    p.ShowBanner(Shop::NeedleB);
    p.ShowBanner(Shop::BloodBag);
    w.Frames(20);
    EXPECT_TRUE(w.BannerIn());
    // Its face takes the blood bag, and without one it opens the shop for blood bags.
    w.TapOn(*p.bannerSprite);
    // One bag adds 1000 to the 900 set above, and it was the last one, so the next tap on the face
    // finds none.
    EXPECT_EQ(p.CurHalth(), 1900);
    EXPECT_EQ(w.Stock(Shop::BloodBag), 0);
    p.ShowBanner(Shop::NeedleB);
    p.ShowBanner(Shop::BloodBag);
    w.Frames(20);
    w.TapOn(*p.bannerSprite);
    EXPECT_TRUE(w.Open(UIPanelType::Shop));
    EXPECT_EQ(Platform::vedioAward, Award::BloodBag);
}

TEST(AidBanner, AHeavyBleedingOffersTheSuperStypticOnceItsTutorialHasBeenSeen) {
    BannerWorld w;
    w.Stock(Shop::SuperStyptic, 1);
    // Health is left alone, so the rate by itself must call for this banner.
    w.playing().SetLoseHealthVal(31);
    w.Frames(20);
    EXPECT_EQ(w.playing().curBannerType, Shop::SuperStyptic);
    EXPECT_TRUE(w.BannerIn());
    // Taking the styptic slides the banner out.
    w.TapOn(*w.playing().superStypicBtnSprite);
    w.Frames(20);
    EXPECT_FALSE(w.BannerIn());
    // The styptic stops the bleeding entirely, which also ends the reason for the banner.
    EXPECT_EQ(w.playing().LoseHealthVal(), 0);
}

// --- The aids' tutorials.

TEST(AidTutorials, TheFirstThresholdThatHealthHasCrossedMakesItsTutorialDue) {
    struct Case {
        float health;
        std::vector<Seen> seen;
        std::optional<UIPlaying::AidTutorial> due;
    };
    using T = UIPlaying::AidTutorial;
    // Cases come in pairs around each threshold: 3100 and 2900 for the defibrillator, 2100 and
    // 1500 for the blood bag, 1100 and 900 for the adrenaline. The last case shows that tutorials
    // already seen don't come due again.
    const Case cases[] = {
        {3100, {}, std::nullopt},
        {2900, {}, T::ChuChan},
        {1500, {}, T::ChuChan},  // the defibrillator's comes first
        {1500, {kChuChan}, T::BloodBag},
        {2100, {kChuChan}, std::nullopt},
        {900, {kChuChan, kBloodBag}, T::Adrenaline},
        {1100, {kChuChan, kBloodBag}, std::nullopt},
        {900, {kChuChan, kBloodBag, kAdrenaline}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        AidWorld w;
        for (Seen seen : c.seen) (w.data().*seen)(true);
        std::optional<T> due;
        w.playing().OnAidTutorialDue.Subscribe(w.playing().expertBtnSprite.get(), [&](T t) {
            // Keeps only the first one announced, since the cases are about which comes first.
            if (!due) due = t;
        });
        // The event is raised inside this call, so the result is read without running a frame.
        w.playing().SetCurHalth(c.health);
        EXPECT_EQ(due, c.due);
    }
    // A heavy bleeding makes the super styptic's due the first time; the training operations have none.
    AidWorld w;
    std::optional<T> due;
    w.playing().OnAidTutorialDue.Subscribe(w.playing().expertBtnSprite.get(), [&](T t) { due = t; });
    // No tutorial has been seen in this new world and its health is not touched, so the rate of 40
    // alone makes the styptic's due.
    w.playing().SetLoseHealthVal(40);
    EXPECT_EQ(due, T::SuperStypic);
}

}  // namespace
}  // namespace tests
