/*
 * Follows a tap on a level slot through to the scene it loads. The tap records the level in
 * DataManager and then ends in the unlock notice, the energy dialog, the tool warning or a start,
 * depending on the slot's lock, the energy and the tools. A regular start takes one energy and
 * counts an operation, while a training start does neither. A test that unlocks a level after its
 * slot was drawn sets the index again, since that is what refreshes the lock. The last test runs
 * the unlock sweep on stored stars, without a slot.
 */
#include "menus/level_start.h"

#include <gtest/gtest.h>

#include "menus/single_level.h"
#include "menus/ui_notice.h"
#include "menus/ui_warning.h"
#include "menus_world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

class LevelStartTest : public ::testing::Test {
protected:
    // Builds the least a slot needs to be tapped: the component and a collider on a child object.
    // The frame lets the slot start before its index is set. Labels, lock and stars stay unset
    // unless a test adds them.
    SingleLevel& Slot(int index) {
        auto obj = m.w.world.CreateObject("Slot", m.root);
        auto tap = m.w.world.CreateObject("Tap", obj);
        auto slot = obj->AddComponent<SingleLevel>();
        slot->btnBoxCollider = tap->AddComponent<engine::WidgetCollider>();
        m.w.Frames();
        slot->SetIndex(index);
        return *slot;
    }
    void Tap(SingleLevel& slot) { MenusWorld::Click(slot.btnBoxCollider->gameObject()); }
    // The result is dereferenced unchecked, so the warning must be open when this is called.
    UIWarning& Warning() { return *m.w.world.FindObjectOfType<UIWarning>(); }
    MenusWorld m;
};

// A slot redraws its number, lock, stars-needed label and earned stars whenever its index is set.
TEST_F(LevelStartTest, ASlotDrawsItsNumberLockAndStars) {
    SingleLevel& slot = Slot(0);
    auto label = [&](const char* name) {
        return m.w.world.CreateObject(name, slot.gameObject().handle())->AddComponent<engine::Label>();
    };
    slot.levelIndexLabel = label("Number");
    slot.lockSprite = m.w.world.CreateObject("Lock", slot.gameObject().handle())->AddComponent<engine::Sprite>();
    // This label is not assigned to the slot. The slot finds it below its lock sprite, and
    // unlockStarNumLabel is read from it further down.
    m.w.world.CreateObject("Needed", slot.lockSprite->gameObject().handle())->AddComponent<engine::Label>();
    for (int i = 0; i < 3; i++)
        slot.stars.push_back(
            m.w.world.CreateObject("Star", slot.gameObject().handle())->AddComponent<engine::Sprite>());
    m.Unlock(5);
    m.SetStars(5, 2);
    // Training slots have negative indices, with -4 as the first. Slot 62 shows No. 48, so the
    // number shown cannot be taken from the index.
    for (auto [index, number] : {std::pair{-4, "Ex. 1"}, {-3, "Ex. 2"}, {5, "No. 5"}, {7, "No. 7"}, {62, "No. 48"}}) {
        slot.SetIndex(index);
        EXPECT_EQ(slot.levelIndexLabel->text(), number);
    }
    // The loop leaves the slot at index 62, which was never unlocked, so the lock checks apply to
    // that level.
    EXPECT_TRUE(slot.IsLocked);
    EXPECT_EQ(slot.unlockStarNumLabel->text(), std::to_string(m.data().unlockStarNumList[62]));
    EXPECT_TRUE(slot.lockSprite->gameObject().activeSelf());
    slot.SetIndex(5);
    EXPECT_FALSE(slot.lockSprite->gameObject().activeSelf());
    // Two stars were earned, so the second of the three sprites is on and the third is off.
    EXPECT_TRUE(slot.stars[1]->enabled());
    EXPECT_FALSE(slot.stars[2]->enabled());
}

TEST_F(LevelStartTest, LockedSlotsIgnoreTapsUntilExTwoIsWonAndThenOfferTheUnlock) {
    SingleLevel& slot = Slot(5);
    EXPECT_TRUE(slot.IsLocked);
    EXPECT_FALSE(slot.btnBoxCollider->enabled());
    // Unlocking slot 0 is enough to make slot 5 tappable. Slot 5 itself stays locked, which is why
    // its tap opens the notice and no scene.
    m.Unlock(0);
    slot.SetIndex(5);
    EXPECT_TRUE(slot.btnBoxCollider->enabled());
    Tap(slot);
    EXPECT_TRUE(m.Open(UIPanelType::Notice));
    EXPECT_EQ(m.data().curLevelIndex, 5);
    // The tapped slot is remembered so that a purchase in the notice can redraw it.
    EXPECT_EQ(m.data().singleLevel.ifAlive(), &slot);
}

// The price is 200 a missing star and 500 besides: slot 5 with 3 of its stars missing costs 1100.
TEST_F(LevelStartTest, TheNoticeSellsTheSlotAndRedrawsItOpen) {
    m.Unlock(0);
    SingleLevel& slot = Slot(5);
    // Six stars needed and three held leave the three missing ones that the price is built on.
    m.data().unlockStarNumList[5] = 6;
    m.SetStars(0, 3);
    Tap(slot);
    m.w.Frames();
    auto& notice = *m.w.world.FindObjectOfType<UINotice>();
    EXPECT_EQ(notice.totalPrice, 1100);
    // One cash short, the purchase must change nothing and lead to the cash dialog.
    m.data().SetCashNum(notice.totalPrice - 1);
    notice.OnYesBtnClick(*notice.gameObject().AddComponent<ButtonBase>());
    EXPECT_TRUE(m.Open(UIPanelType::Cash));
    EXPECT_TRUE(slot.IsLocked);
    m.data().SetCashNum(notice.totalPrice);
    // The button component was added by the first call and is fetched again here.
    notice.OnYesBtnClick(*notice.gameObject().GetComponent<ButtonBase>());
    EXPECT_EQ(m.data().CashNum(), 0);
    // The test does not set the index again, so the purchase itself has to redraw the slot.
    EXPECT_FALSE(slot.IsLocked);
    EXPECT_FALSE(m.Open(UIPanelType::Notice));
}

TEST_F(LevelStartTest, ATrainingSlotStartsAtOnceWithoutEnergy) {
    m.data().SetEnergyNum(0);
    SingleLevel& slot = Slot(-3);
    m.Unlock(-3);
    slot.SetIndex(-3);
    Tap(slot);
    EXPECT_EQ(m.Loaded(), UIManager::OperationScene);
    EXPECT_EQ(m.data().TotalOperationNum(), 0);
    EXPECT_EQ(m.disease().patientIndex, 1);
    EXPECT_FALSE(m.data().patientName.empty());
}

TEST_F(LevelStartTest, ARegularSlotWithoutEnergyOpensTheEnergyDialogUncounted) {
    m.Unlock(2);
    SingleLevel& slot = Slot(2);
    m.data().SetEnergyNum(0);
    Tap(slot);
    EXPECT_TRUE(m.Open(UIPanelType::Energy));
    EXPECT_EQ(m.data().TotalOperationNum(), 0);
    // The level is recorded even though the start was refused.
    EXPECT_EQ(m.data().curLevelIndex, 2);
}

// With the last energy and a used-up scalpel, Continue starts anyway; the foreign bodies are dealt afresh too.
TEST_F(LevelStartTest, TheWarningsContinueStartsWithoutTheUsedUpTool) {
    m.Unlock(1);
    SingleLevel& slot = Slot(1);
    m.data().SetEnergyNum(1);
    m.UseUpScalpel();
    Tap(slot);
    ASSERT_TRUE(m.Open(UIPanelType::Warning));
    // The warning comes before the payment: the last energy is still there while it is open.
    EXPECT_EQ(m.data().EnergyNum(), 1);
    // Both values are put out of place on purpose, so the 3 and the 0 expected below can only come
    // from the start itself.
    m.disease().foreignBodyNum = 0;
    m.disease().foreignBodyAppear = 2;
    Warning().OnContinueBtnClick(*slot.btnBoxCollider->gameObject().GetComponent<ButtonBase>());
    EXPECT_EQ(m.data().EnergyNum(), 0);
    EXPECT_EQ(m.data().TotalOperationNum(), 1);
    EXPECT_EQ(m.disease().foreignBodyNum, 3);
    EXPECT_EQ(m.disease().foreignBodyAppear, 0);
    EXPECT_EQ(m.Loaded(), UIManager::AmbulanceScene);  // slot 1's type in the table
    EXPECT_TRUE(m.store().Has("FirstPlay1"));
}

TEST_F(LevelStartTest, AStartCountsTakesEnergyAndReportsTheFirstPlayOnce) {
    m.Unlock(0);
    SingleLevel& slot = Slot(0);
    Tap(slot);
    // The second tap is a full start as well: energy goes from 8 to 6 and two operations are
    // counted, while the first-play mark is already set.
    Tap(slot);
    EXPECT_EQ(m.data().TotalOperationNum(), 2);
    EXPECT_EQ(m.data().EnergyNum(), 6);
    EXPECT_EQ(m.Loaded(), UIManager::OperationScene);
    EXPECT_TRUE(m.store().Has("FirstPlay0"));
    EXPECT_FALSE(m.data().IsFirstPlay());
}

// A level type that names no scene starts nothing: no energy is taken and no operation counted.
TEST_F(LevelStartTest, ASlotWhoseTypeNamesNoSceneTakesNothing) {
    m.Unlock(0);
    // The table entry is changed before the tap, because the type decides which scene would load.
    m.data().levelTypeList[0] = 0;
    SingleLevel& slot = Slot(0);
    Tap(slot);
    EXPECT_EQ(m.data().TotalOperationNum(), 0);
    EXPECT_EQ(m.data().EnergyNum(), 8);
    EXPECT_EQ(m.Loaded(), 0);
}

TEST_F(LevelStartTest, TheSweepNeedsThePredecessorsStarButSkipsRescues) {
    auto stars = m.data().unlockStarNumList;
    // Slot 2 and the first two trainings get full stars; slot 4 and the training at -2 get none.
    // The expected locks of 3 and 4 are worked out from the total and the table, so they hold for
    // whatever star counts the table has.
    m.SetStars(2, 3);
    m.SetStars(-4, 3);
    m.SetStars(-3, 3);
    LevelStart::UnlockSweep();
    int total = m.data().TotalStarNum();
    EXPECT_FALSE(m.store().Has("Unlock0"));                  // its predecessor is the CT training, which holds no stars
    EXPECT_EQ(m.store().Has("Unlock4"), total >= stars[4]);  // after slot 2, not the rescue 3
    EXPECT_EQ(m.store().Has("Unlock3"), total >= stars[3]);  // a rescue needs stars alone
    EXPECT_FALSE(m.store().Has("Unlock5"));                  // slot 4 holds no star
    EXPECT_EQ(LevelStart::Predecessor(4), 2);
    // The step back from 0 passes over -1 and lands on -2, just as the step from 4 passes over 3.
    EXPECT_EQ(LevelStart::Predecessor(0), -2);
}

}  // namespace
}  // namespace tests
