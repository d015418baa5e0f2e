// The settings, credits, exit, rating and profile dialogs on their real templates.
#include <gtest/gtest.h>

#include "core/achievement_mgr.h"
#include "dialog_world.h"
#include "menus/profile_cell.h"
#include "menus/profile_hornor_manager.h"
#include "menus/ui_exit.h"
#include "menus/ui_main_table.h"
#include "menus/ui_player_profile.h"
#include "menus/ui_rating.h"
#include "menus/ui_setting.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

using Type = AchievementMgr::AchievementType;

class MenuDialogsTest : public ::testing::Test {
protected:
    AudioManager& audio() { return *AudioManager::Instance; }
    AchievementMgr& achievements() { return *AchievementMgr::Instance; }
    // Types count from 1 and the list from 0, so type 1 is entry 0. The value is written straight
    // into the list, so a test can set up progress without playing for it.
    void Progress(Type type, int value) { achievements().infoList[size_t(int(type) - 1)].achieveVal = value; }
    DialogWorld d;
};

TEST_F(MenuDialogsTest, ASliderBelowATenthMutesItsVolumeAndAnyOtherValueBecomesTheVolume) {
    // The volumes are set before the dialog opens, because the sliders take their first values
    // from them.
    audio().SetMusicVolum(0.4f);
    audio().SetSoundVolum(0.6f);
    UISetting& setting = d.Open<UISetting>(UIPanelType::Setting);
    EXPECT_FLOAT_EQ(setting.musicSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(setting.soundSlider->value(), 0.6f);
    EXPECT_FALSE(setting.musicMuse->activeSelf());
    struct Case {
        float dragged, volume;
        bool muted;
    };
    // The limit itself is not muted: 0.05 becomes 0, while 0.1 is kept. The muted case comes
    // first, so the next one also shows that the mute mark goes away again.
    for (const Case& c : std::vector<Case>{{0.05f, 0, true}, {0.1f, 0.1f, false}, {0.85f, 0.85f, false}}) {
        SCOPED_TRACE(c.dragged);
        setting.musicSlider->SetValue(c.dragged);
        setting.soundSlider->SetValue(c.dragged);
        EXPECT_FLOAT_EQ(audio().MusicVolum(), c.volume);
        EXPECT_FLOAT_EQ(audio().SoundVolum(), c.volume);
        // Below the limit the slider is moved as well: dragged to 0.05, it ends at 0.
        EXPECT_FLOAT_EQ(setting.musicSlider->value(), c.volume);
        EXPECT_EQ(setting.musicMuse->activeSelf(), c.muted);
        EXPECT_EQ(setting.soundMuse->activeSelf(), c.muted);
        EXPECT_FLOAT_EQ(d.m.store().GetFloat(Key::SoundVol), c.volume);
    }
}

TEST_F(MenuDialogsTest, TheNotificationSwitchIsStoredAndTheCreditsOpenAboveTheSettings) {
    UISetting& setting = d.Open<UISetting>(UIPanelType::Setting);
    EXPECT_TRUE(setting.notificationToggle->value());
    // The switch starts on, so one click turns it off, both in the data and in the store.
    setting.notificationToggle->OnClick();
    EXPECT_FALSE(d.data().Notification());
    EXPECT_EQ(d.m.store().GetInt(Key::Notification), 0);

    DialogWorld::Press(setting, "Credits");
    d.m.w.Frames();
    // The test stops here on failure, because the next press goes to whichever dialog is on top.
    ASSERT_EQ(d.m.ui().TopPanelType(), UIPanelType::Credits);
    DialogWorld::Press(*d.m.ui().panelList.back(), "Close");
    d.m.w.Frames();
    EXPECT_EQ(d.m.ui().TopPanelType(), UIPanelType::Setting);
}

TEST_F(MenuDialogsTest, TheBackKeyOnTheMainTableOpensTheExitDialogWhichMakesRoomForTheHostsAdvert) {
    // The key is handled by the main table, so one has to exist before it is pressed.
    d.m.w.world.CreateObject("MainTable", d.m.root)->AddComponent<UIMainTable>();
    d.m.w.Frames();
    // Press and release arrive before the next frame, and the key must still count.
    d.m.w.world.input().BackKey(true);
    d.m.w.world.input().BackKey(false);
    d.m.w.Frames(2);
    ASSERT_EQ(d.m.ui().TopPanelType(), UIPanelType::Exit);
    UIExit& exit = *d.m.ui().panelList.back()->gameObject().GetComponent<UIExit>();
    EXPECT_EQ(d.host().CallCount("internalShowFullScreenExitSmall"), 1);
    // The Yes button's parent holds the row of buttons, and it is this row that moves.
    engine::Object& buttons = *exit.yesBtn->transform().rawParent();
    EXPECT_EQ(exit.label->transform().localPosition().y, 104);
    EXPECT_EQ(buttons.transform().localPosition().y, 197);

    // No message announces the advert; the dialog asks the host again each frame. Once it shows,
    // the label goes up from 104 to 280 and the buttons go down from 197 to 0.
    d.host().Answer("internalIsFullScreenSmallShowing", true);
    d.m.w.Frames();
    EXPECT_EQ(exit.label->transform().localPosition().y, 280);
    EXPECT_EQ(buttons.transform().localPosition().y, 0);

    // Closing the advert from the host's side also closes the dialog and hides the advert once,
    // but must not quit the game.
    d.host().Send("HideFullScreenSmallFromAndroid");
    d.m.w.Frames();
    EXPECT_FALSE(d.IsOpen(UIPanelType::Exit));
    EXPECT_EQ(d.host().CallCount("internalHideFullScreenSmall"), 1);
    EXPECT_FALSE(d.m.w.world.quitRequested());

    // A new dialog is opened for Yes, since the first one was closed by the host's message.
    UIExit& again = d.Open<UIExit>(UIPanelType::Exit);
    DialogWorld::Press(again, "Buttons/Yes");
    EXPECT_TRUE(d.m.w.world.quitRequested());
}

TEST_F(MenuDialogsTest, RatingOpensTheStorePageOnlyOnYes) {
    // The host's call count is never reset, so Yes has to come last: the two buttons before it
    // must leave the count at 0.
    for (const char* button : {"No", "Close", "Yes"}) {
        SCOPED_TRACE(button);
        UIRating& rating = d.Open<UIRating>(UIPanelType::Rating);
        DialogWorld::Press(rating, button);
        d.m.w.Frames();
        EXPECT_FALSE(d.IsOpen(UIPanelType::Rating));
        EXPECT_EQ(d.host().CallCount("internalRating"), std::string(button) == "Yes" ? 1 : 0);
    }
}

// Works on the profile's achievement rows. Shown gives their order on the screen and Row finds one
// by its type.
class ProfileTest : public MenuDialogsTest {
protected:
    UIPlayerProfile& Open() { return d.Open<UIPlayerProfile>(UIPanelType::PlayerProfile); }
    ProfileHornorManager& Rows(UIPlayerProfile& profile) {
        return *DialogWorld::Part(profile, "List/Grid").GetComponent<ProfileHornorManager>();
    }
    // The types of the rows that show, top to bottom.
    std::vector<int> Shown(UIPlayerProfile& profile) {
        std::vector<ProfileCell*> cells;
        for (auto& cell : Rows(profile).profileCellList)
            if (cell->gameObject().activeSelf()) cells.push_back(cell.get());
        // The cell list need not be in screen order, so the visible cells are sorted by height,
        // the highest first.
        std::sort(cells.begin(), cells.end(), [](ProfileCell* a, ProfileCell* b) {
            return a->transform().localPosition().y > b->transform().localPosition().y;
        });
        std::vector<int> types;
        for (ProfileCell* cell : cells) types.push_back(int(cell->achievementType));
        return types;
    }
    ProfileCell& Row(UIPlayerProfile& profile, Type type) {
        for (auto& cell : Rows(profile).profileCellList)
            if (cell->achievementType == type) return *cell;
        // A missing row throws, which fails the test with a message instead of handing out a
        // reference to nothing.
        throw std::runtime_error("no row");
    }
};

TEST_F(ProfileTest, TheStatisticsCountOutOfTheOperationsStarted) {
    UIPlayerProfile& fresh = Open();
    // With no operation started the label shows 0/0, so the counts are printed as they are and
    // nothing is divided.
    EXPECT_EQ(fresh.operationCompletLabel->text(), "0/0");
    EXPECT_EQ(fresh.deathLabel->text(), "0/0");
    // The list has a panel of its own, which must lie one above the dialog's depth to be drawn
    // over it.
    EXPECT_EQ(fresh.scrollViewPanel->depth(), fresh.Depth() + 1);
    // The profile is closed while the counts change, and the second opening has to show the new
    // ones.
    d.m.ui().DisableUIPanel(UIPanelType::PlayerProfile);
    d.m.w.Frames();
    d.data().SetTotalOperationNum(12);
    d.data().SetOperationCompletenum(7);
    d.data().SetRescueNum(2);
    d.data().SetDeathNum(3);
    UIPlayerProfile& profile = Open();
    EXPECT_EQ(profile.operationCompletLabel->text(), "7/12");
    EXPECT_EQ(profile.rescueCompleteLabel->text(), "2/12");
    EXPECT_EQ(profile.deathLabel->text(), "3/12");
}

TEST_F(ProfileTest, RowsKeepTheirOrderUntilThereIsProgressThenTheNearestComeFirstAndTheClaimedLast) {
    // Types 9 to 12, 17 and 18 have no visible row, which leaves 14 rows.
    std::vector<int> plain{1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 19, 20};
    EXPECT_EQ(Shown(Open()), plain);
    d.m.ui().DisableUIPanel(UIPanelType::PlayerProfile);
    d.m.w.Frames();

    Progress(Type::StartWork, 10);  // done, and claimed below
    // StartWork has full progress and would otherwise lead the list; being claimed sends it to the
    // end.
    achievements().SetReceived(Type::StartWork);
    Progress(Type::Chief, 50);       // half of 100
    Progress(Type::Energetic, 540);  // nine tenths of 600
    Progress(Type::InHospital, 1);   // a third
    std::vector<int> shown = Shown(Open());
    // Checked first because the lines below index into the list. Sorted by share done, Energetic
    // (540/600) leads, then Chief (50/100), then InHospital.
    ASSERT_EQ(shown.size(), plain.size());
    EXPECT_EQ((std::vector<int>{shown[0], shown[1], shown[2]}), (std::vector<int>{4, 8, 13}));
    EXPECT_EQ(shown.back(), 1);
}

TEST_F(ProfileTest, AFinishedAchievementPulsesAndItsClaimPaysOnce) {
    Progress(Type::GoodStart, 1);  // win one operation today: a reward in cash
    Progress(Type::Energetic, 100);
    // The reward is read from the list, so the test does not depend on its amount.
    const int reward = achievements().infoList[size_t(int(Type::GoodStart) - 1)].rewardVal;
    UIPlayerProfile& profile = Open();
    ProfileCell& done = Row(profile, Type::GoodStart);
    ProfileCell& going = Row(profile, Type::Energetic);
    EXPECT_EQ(done.btnSprite->spriteName(), "anniu_liang");
    EXPECT_TRUE(done.btnTweenScale->enabled());
    EXPECT_EQ(done.btnTweenScale->style, engine::TweenStyle::PingPong);
    EXPECT_EQ(done.rewardNumLabel->text(), std::to_string(reward));
    EXPECT_EQ(done.hornorNumLabel->text(), "1/1");
    EXPECT_EQ(going.btnSprite->spriteName(), "anniu_hui");
    // An unfinished row keeps its collider off, so its reward cannot be claimed early.
    EXPECT_FALSE(going.boxCollider->enabled());
    EXPECT_EQ(going.hornorNumLabel->text(), "100/600");
    EXPECT_EQ(going.rewardTypeSprite->spriteName(), "tili");

    MenusWorld::Click(*done.btn);
    // The second click must find the claim already made: the cash equals one reward, not two.
    MenusWorld::Click(*done.btn);
    EXPECT_EQ(d.data().CashNum(), reward);
    EXPECT_TRUE(achievements().IsReceived(Type::GoodStart));
    EXPECT_EQ(done.rewardNumLabel->text(), "CLAIMED");
    EXPECT_FALSE(done.boxCollider->enabled());
    EXPECT_FALSE(done.btnTweenScale->enabled());
    EXPECT_FALSE(done.rewardTypeSprite->gameObject().activeSelf());
    EXPECT_EQ(d.host().CallCount("flurryLogEventMap"), 1);  // the completion is reported once
}

}  // namespace
}  // namespace tests
