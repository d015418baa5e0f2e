// The shop opened from the operation screen's shop button holds the operation's clock until it closes.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/button_base.h"
#include "menus/ui_shop.h"
#include "operation_world.h"

namespace tests {
namespace {

TEST(ShopOverOperation, TheShopButtonOpensTheShopForABloodBagAndTheClockWaitsForItToClose) {
    OperationWorld w;
    std::filesystem::remove(w.folder / "templates/UIPrefabs/Shop.yaml");
    w.LoadOperation();
    w.Frames(3);
    w.CloseCaseSheet();
    w.Seconds(0.5f);
    ASSERT_TRUE(w.playing().canTimerWork);
    Platform::vedioAward = Platform::AwardType::Cash;
    w.playing().OnShopBtnClick();
    w.Frames(3);
    ASSERT_TRUE(UIShop::Instance);
    EXPECT_EQ(Platform::vedioAward, Platform::AwardType::BloodBag);
    int64_t opened = w.playing().milliSecFromStart;
    w.Seconds(2);
    EXPECT_EQ(w.playing().milliSecFromStart, opened);

    UIShop::Instance->OnCrossBtnClick(*UIShop::Instance->crossBtn->GetComponent<ButtonBase>());
    w.Frames();
    EXPECT_FALSE(w.Open(UIPanelType::Shop));
    w.Seconds(1);
    EXPECT_GT(w.playing().milliSecFromStart, opened + 900);
}

}  // namespace
}  // namespace tests
