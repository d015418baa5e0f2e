/*
 * Drives the desktop activity through the static Platform calls and checks what shows under
 * Desktop Host and what reaches the player's data. The fixture installs the activity as the
 * world's host before the services start. Time moves only when a test steps frames, so cards and
 * toasts are followed by stepping the world and looking again.
 */
#include "app/desktop_activity.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"
#include "tests/core/core_world.h"

namespace tests {
namespace {

class DesktopActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.world.Provide(std::make_unique<engine::Widgets>());
        auto activity = std::make_unique<DesktopActivity>(
            w.world, std::vector<std::string>(Platform::coinSkus.begin(), Platform::coinSkus.end()));
        // Taken before the move, which leaves the unique_ptr empty; the world owns the activity
        // from then on.
        desktop = activity.get();
        w.world.Provide<engine::Host>(std::move(activity));
        w.StartServices();
        w.Frames();
    }
    bool Shown(const char* name) {
        // An object that is not found counts as not shown.
        auto object = w.world.FindObject(std::string("Desktop Host/") + name);
        return object && object->activeSelf();
    }
    void Click(const char* path) { engine::EventListener::Get(*w.world.FindObject(path)).onClick.Raise(); }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) w.world.Frame(0.05f);
    }

    CoreWorld w{false};
    DesktopActivity* desktop = nullptr;
};

TEST_F(DesktopActivityTest, APurchaseNamesItsProductAndOnlyTheConfirmGrantsIt) {
    // The index counts from zero, so 2 is the third product, coin_3.
    Platform::Billing(2);
    w.Frames();
    ASSERT_TRUE(Shown("Purchase"));
    EXPECT_EQ(w.world.FindObject("Desktop Host/Purchase/Paper")
                  ->transform()
                  .GetChild(1)
                  ->GetComponent<engine::Label>()
                  ->text(),
              "coin_3");
    Click("Desktop Host/Purchase/Paper/Cancel");
    w.Frames(2);
    EXPECT_FALSE(Shown("Purchase"));
    // Cancelling leaves the cash at 0, so the 30000 below comes from the confirmed purchase alone.
    EXPECT_EQ(w.data().CashNum(), 0);
    Platform::Billing(2);
    w.Frames();
    Click("Desktop Host/Purchase/Paper/Confirm");
    w.Frames(2);
    EXPECT_EQ(w.data().CashNum(), 30000);
    EXPECT_FALSE(Shown("Purchase"));
}

TEST_F(DesktopActivityTest, ARewardedVideoIsAFiveSecondCardWhoseEndAloneGrantsTheAward) {
    Platform::DisplayVideoAds(Platform::AwardType::Energy, true);
    Seconds(4.5f);
    EXPECT_TRUE(Shown("Video"));
    EXPECT_EQ(w.data().EnergyNum(), 8);
    Platform::DisplayVideoAds(Platform::AwardType::Energy, true);  // a second request while one plays changes nothing
    // This brings the time to about 5.5 seconds, past the card's end, and energy rises once, from
    // 8 to 9.
    Seconds(1);
    EXPECT_FALSE(Shown("Video"));
    EXPECT_EQ(w.data().EnergyNum(), 9);
    // Long enough for another whole card, had the repeated request been queued.
    Seconds(6);
    EXPECT_EQ(w.data().EnergyNum(), 9);
}

TEST_F(DesktopActivityTest, ToastsShowOneAfterAnotherAndTheDesktopAnswersWhatAComputerCan) {
    EXPECT_TRUE(Platform::IsNetworkAccess());
    EXPECT_TRUE(Platform::CanShowVideoAds());
    EXPECT_GT(Platform::GetServerTime(), 1700000000);
    EXPECT_EQ(Platform::GetTimeLeft(), -1);
    EXPECT_EQ(Platform::IsMultiTouchSupported(), w.world.input().multiTouch);
    Platform::Rating();
    Platform::ToastShort("Cash +100");
    w.Frames();
    EXPECT_TRUE(Shown("Toast"));
    EXPECT_EQ(desktop->toasts().size(), 2u);
    // The rating call queued the first toast; after 4 seconds it has gone and the cash toast is in
    // front.
    Seconds(4);
    EXPECT_EQ(desktop->toasts().front().text, "Cash +100");
    Seconds(2.5f);
    EXPECT_FALSE(Shown("Toast"));
}

}  // namespace
}  // namespace tests
