// The quantity dialog: steppers, the total, the confirm gate, a purchase of several units and the first-purchase
// equip tutorial.
#include "menus/ui_purchase.h"

#include <gtest/gtest.h>

#include "menus/menu_seams.h"
#include "menus_world.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

using Type = DataManager::ShopToolType;

// The tutorial overlay as the quantity dialog drives it: the buttons it lifts and whether the equip lesson ran.
class FakeHints : public UIPanelFunc, public TutorialHints {
public:
    void SetDisplayBtn(int button, engine::Object& obj) override { lifted[button] = obj.handle(); }
    void ShowHighLightBtn(int, int) override {}
    void HideBackBtn() override {}
    void HideNurseLabel() override {}
    void GiveAllBtnBack() override {}
    void SetClickGesture(engine::Object&) override {}
    void ShowWelcom() override {}
    void SetStep(int) override {}
    void ShowEquipToolTutorial() override { lessons++; }
    std::map<int, engine::Handle<engine::Object>> lifted;
    int lessons = 0;
};

class PurchaseTest : public ::testing::Test {
protected:
    UIPurchase& Open(Type type, int price) {
        m.data().curShopToolType = type;
        m.data().curToolPrice = price;
        m.ui().EnableUIPanel(UIPanelType::Purchase);
        m.w.Frames(2);
        for (auto& panel : m.ui().panelList) {
            if (auto* dialog = dynamic_cast<UIPurchase*>(panel.ifAlive())) return *dialog;
        }
        throw std::runtime_error("no quantity dialog");
    }
    static bool CanConfirm(UIPurchase& p) { return p.confirmBtn->GetComponent<engine::WidgetCollider>()->enabled(); }
    MenusWorld m{true};
};

TEST_F(PurchaseTest, TheQuantityStaysWithinZeroAndAHundredAndConfirmNeedsCashForMoreThanNone) {
    m.data().SetCashNum(250);
    UIPurchase& p = Open(Type::BloodBag, 100);
    EXPECT_EQ(p.numLabel->text(), "1");
    EXPECT_EQ(p.priceLabel->text(), "$100");
    EXPECT_TRUE(CanConfirm(p));
    MenusWorld::Click(*p.minusBtn);
    MenusWorld::Click(*p.minusBtn);
    EXPECT_EQ(p.curNum, 0);
    EXPECT_FALSE(CanConfirm(p));
    p.SetNum(3);
    EXPECT_EQ(p.priceLabel->text(), "$300");
    EXPECT_FALSE(CanConfirm(p));
    p.SetNum(500);
    EXPECT_EQ(p.curNum, UIPurchase::MaxNum);

    p.SetNum(2);
    MenusWorld::Click(*p.confirmBtn);
    EXPECT_EQ(m.data().CashNum(), 50);
    EXPECT_EQ(m.data().GetToolNum(Type::BloodBag), 2);
    EXPECT_FALSE(m.Open(UIPanelType::Purchase));
}

// Held for half a second, a stepper repeats every tenth of a second; letting go adds no extra step.
TEST_F(PurchaseTest, AHeldStepperRepeatsAfterHalfASecond) {
    m.data().SetCashNum(10000);
    UIPurchase& p = Open(Type::Knife, 10);
    auto plus = p.plusBtn->GetComponent<ButtonBase>();
    plus->OnPressBtn(*p.plusBtn, true);
    m.w.Frames(29);
    EXPECT_EQ(p.curNum, 1);
    m.w.Frames(15);  // 0.73 s held: the first repeat at 0.5 s, then 0.6 and 0.7
    EXPECT_EQ(p.curNum, 4);
    plus->OnPressBtn(*p.plusBtn, false);
    MenusWorld::Click(*p.plusBtn);
    EXPECT_EQ(p.curNum, 4);
    MenusWorld::Click(*p.plusBtn);
    EXPECT_EQ(p.curNum, 5);
}

// The first purchase of a consumable teaches equipping it: the bag tab, then the first cell's button.
TEST_F(PurchaseTest, TheFirstConsumableBoughtStartsTheEquipLessonOnTheBagAndItsFirstButton) {
    auto hints = m.w.world.CreateObject("Tutorial", m.root)->AddComponent<FakeHints>();
    m.ui().tutorialPanel = hints;
    m.data().bagBtn = m.w.world.CreateObject("BagTab", m.root);
    m.data().equipBtn = m.w.world.CreateObject("BuyBtn", m.root);
    m.data().SetCashNum(1000);
    MenusWorld::Click(*Open(Type::BloodBag, 100).confirmBtn);
    EXPECT_EQ(hints->lessons, 0);  // an aid item needs no equipping
    MenusWorld::Click(*Open(Type::Knife, 100).confirmBtn);
    EXPECT_EQ(hints->lessons, 1);
    EXPECT_EQ(hints->lifted[TutorialHints::BagBtn], m.data().bagBtn);
    EXPECT_EQ(hints->lifted[TutorialHints::EquipBtn], m.data().equipBtn);
}

TEST_F(PurchaseTest, PowerToolsHaveNoSteppers) {
    UIPurchase& p = Open(Type::Drill, 1800);
    EXPECT_FALSE(p.plusBtn->activeSelf());
    EXPECT_FALSE(p.minusBtn->activeSelf());
}

}  // namespace
}  // namespace tests
