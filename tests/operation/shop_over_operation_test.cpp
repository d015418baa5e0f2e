// The shop opened from the operation screen's shop button holds the operation's clock until it closes.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/button_base.h"
#include "menus/shop_cell.h"
#include "menus/ui_shop.h"
#include "operation/select_tool.h"
#include "operation_world.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"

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
    w.playing().OnShopBtnClick(nullptr);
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

// Equipping in the bag over an operation re-skins the tool bar's model and empties the hand.
TEST(ShopOverOperation, AnEquipInTheBagReskinsTheToolBarAndDropsTheInstrumentInHand) {
    OperationWorld w;
    std::filesystem::remove(w.folder / "templates/UIPrefabs/Shop.yaml");
    w.LoadOperation();
    w.Frames(3);
    w.CloseCaseSheet();
    w.data().SetToolNum(DataManager::ShopToolType::Knife, 2);
    w.playing().OnShopBtnClick(nullptr);
    w.Frames(3);
    // An instrument taken up under the shop, as a tutorial may leave one in hand.
    auto& list = SelectTool::Instance->toolList;
    engine::Handle<engine::Object> knife;
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i]->name() == "Knife") knife = list[i], SelectTool::Instance->SetToolIndex(int(i));
    }
    ASSERT_TRUE(knife && SelectTool::Instance->curTool);
    UIShop& shop = *UIShop::Instance;
    shop.OnBagBtnClick(*shop.bagBtn->gameObject().GetComponent<ButtonBase>());
    ShopCell& premium = *shop.shopManagerScript->shopCellList[0];
    ASSERT_EQ(premium.curType, DataManager::ShopToolType::Knife);
    premium.OnBuyBtnClick(*premium.buyBtn->GetComponent<ButtonBase>());
    EXPECT_TRUE(knife->transform().Find("shoushudao_jin")->activeSelf());
    EXPECT_FALSE(knife->transform().Find("shoushudao_bai")->activeSelf());
    EXPECT_FALSE(SelectTool::Instance->curTool);
}

}  // namespace
}  // namespace tests
