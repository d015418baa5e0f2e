#include "menus/ui_level_select.h"

#include <optional>

#include <gtest/gtest.h>

#include "menus/set_scroll_view_pos.h"
#include "menus/single_level.h"
#include "menus_world.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

constexpr int kAny = -99;  // a container whose page the case leaves as it was

// The strip dragged as a finger drags it: positive units bring later pages into view.
void Drag(UILevelSelect& select, float units) {
    select.scrollView->gameObject().GetComponent<engine::ScrollView>()->MoveRelative({-units, 0, 0});
}

// The level select made from its own template over a save in memory, opened after the slots in `unlocked` were
// unlocked, and left until swipes are on.
class LevelSelectTest : public ::testing::Test {
protected:
    UILevelSelect& Open(const std::vector<int>& unlocked) {
        select = {};
        m.reset();
        m.emplace(true);
        for (int slot : unlocked) m->Unlock(slot);
        m->ui().EnableUIPanel(UIPanelType::LevelSelect);
        m->w.Frames(40);
        select = m->root->transform().Find("LevelSelect")->GetComponent<UILevelSelect>();
        return *select;
    }
    UILevelSelect& OpenUpTo(int last) {
        std::vector<int> slots;
        for (int slot = 0; slot <= last; slot++) slots.push_back(slot);
        return Open(slots);
    }
    SetScrollViewPos& Paging() { return *select->setScrollPos; }
    float Offset() { return select->scrollView->clipOffset.x; }
    // A finger that lands, drags the strip by `units` and lifts; then the snap runs to its end.
    void Swipe(float units) {
        Paging().OnTouchBegan();
        Drag(*select, units);
        Paging().OnTouchEnded();
        m->w.Frames(30);
    }
    std::optional<MenusWorld> m;
    engine::Handle<UILevelSelect> select;
};

TEST_F(LevelSelectTest, OpensOnTheTrainingPageThenOnTheFurthestUnlockedSlotThatIsNoRescue) {
    struct Case {
        std::vector<int> unlocked;
        int page;
        std::vector<int> pages;
        float offset;
    };
    for (const Case& c : std::vector<Case>{{{}, -1, {-1, 0, kAny}, 9},
                                           {{0, 1, 2, 4, 5, 6, 8, 9, 11, 15}, 2, {1, 2, 3}, 459},
                                           {{0, 62}, 15, {kAny, 14, 15}, 909},
                                           {{0, 61, 63}, 15, {kAny, 14, 15}, 909}}) {
        UILevelSelect* s = &Open(c.unlocked);
        EXPECT_EQ(s->CurIndex(), c.page);
        EXPECT_EQ(s->scrollView->clipOffset.x, c.offset);
        for (size_t k = 0; k < 3; k++) {
            if (c.pages[k] != kAny) {
                EXPECT_EQ(s->levelContainerList[k]->Index(), c.pages[k]) << k;
            }
        }
        EXPECT_EQ(s->scrollView->depth(), s->Depth() + 1);
    }
}

TEST_F(LevelSelectTest, ShowsTheStarTotalAfterAColon) {
    m.emplace(true);
    m->SetStars(-4, 3);
    m->SetStars(0, 2);
    m->ui().EnableUIPanel(UIPanelType::LevelSelect);
    m->w.Frames(40);
    auto s = m->root->transform().Find("LevelSelect")->GetComponent<UILevelSelect>();
    EXPECT_EQ(s->totalStarNumLabel->text(), ":5");
}

TEST_F(LevelSelectTest, TheTrainingPageShowsOnlyTheTwoTrainingSlotsUnderItsTitle) {
    Open({});
    LevelCell& page = *select->levelContainerList[0];
    EXPECT_TRUE(page.tutorialTitle->activeSelf());
    EXPECT_FALSE(page.singleLevelList[0]->gameObject().activeSelf());
    EXPECT_FALSE(page.singleLevelList[3]->gameObject().activeSelf());
    EXPECT_EQ(page.singleLevelList[1]->Index(), -4);
    EXPECT_EQ(page.singleLevelList[2]->Index(), -3);
    // Handed a regular page, the container shows its four slots again.
    page.SetIndex(3);
    EXPECT_FALSE(page.tutorialTitle->activeSelf());
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(page.singleLevelList[size_t(i)]->gameObject().activeSelf());
        EXPECT_EQ(page.singleLevelList[size_t(i)]->Index(), 12 + i);
    }
}

// A tenth of a page turns it; the snap always ends on the container of the current page, which keeps a neighbour
// on each side except at the two ends.
TEST_F(LevelSelectTest, ASwipeOfMoreThanATenthTurnsOnePageAndTheContainersFollow) {
    struct Case {
        int unlockedUpTo, from;
        float swipe;
        int page;
        std::vector<int> pages;
        float offset;
    };
    for (const Case& c : std::vector<Case>{{4, 1, 40, 1, {0, 1, 2}, 459},
                                           {4, 1, 50, 2, {1, 2, 3}, 459},
                                           {4, 1, -40, 1, {0, 1, 2}, 459},
                                           {4, 1, -50, 0, {-1, 0, 1}, 459},
                                           {4, 1, -500, 0, {-1, 0, 1}, 459},
                                           {-1, -1, -50, -1, {-1, 0, kAny}, 9},
                                           {-1, -1, 50, 0, {-1, 0, 1}, 459},
                                           {63, 15, 50, 15, {kAny, 14, 15}, 909},
                                           {63, 15, -50, 14, {13, 14, 15}, 459},
                                           {59, 14, 50, 15, {13, 14, 15}, 909}}) {
        UILevelSelect* s = &OpenUpTo(c.unlockedUpTo);
        if (s->CurIndex() != c.from) {
            s->SetCurIndex(c.from);
            int container = c.from == -1 ? 0 : c.from == 15 ? 2 : 1;
            s->SetMainContainer(container);
            s->setScrollPos->SetScrollPanelPos(container);
        }
        Swipe(c.swipe);
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.swipe);
        EXPECT_EQ(s->CurIndex(), c.page);
        EXPECT_FLOAT_EQ(s->scrollView->clipOffset.x, c.offset);
        EXPECT_FLOAT_EQ(s->scrollView->transform().localPosition().x, -c.offset);
        for (size_t k = 0; k < 3; k++) {
            if (c.pages[k] != kAny) {
                EXPECT_EQ(s->levelContainerList[k]->Index(), c.pages[k]) << k;
            }
        }
    }
}

TEST_F(LevelSelectTest, TheSnapStartsFromThePictureInViewAndEasesIn) {
    OpenUpTo(4);
    ASSERT_EQ(select->CurIndex(), 1);
    Paging().OnTouchBegan();
    Drag(*select, 100);
    Paging().OnTouchEnded();
    // The containers moved on by a page, and the view with them: page 1 is still the one in the middle of it.
    EXPECT_FLOAT_EQ(Offset(), 109);
    m->w.Frames(1);
    float first = Offset() - 109;
    m->w.Frames(1);
    float second = Offset() - 109 - first;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
}

TEST_F(LevelSelectTest, ATouchThatBeganBeforeSwipesWereOnSnapsBackWithoutTurning) {
    OpenUpTo(4);
    Drag(*select, 200);
    Paging().OnTouchEnded();
    m->w.Frames(30);
    EXPECT_EQ(select->CurIndex(), 1);
    EXPECT_FLOAT_EQ(Offset(), 459);
}

TEST_F(LevelSelectTest, TheSwipeHintShowsOnTheFirstPageOnceALaterPageHasAnUnlockedSlot) {
    Open({0});
    Swipe(0);
    EXPECT_EQ(select->CurIndex(), 0);
    EXPECT_FALSE(select->firstPageFinger->gameObject().activeSelf());
    m->Unlock(4);
    Swipe(0);
    EXPECT_TRUE(select->firstPageFinger->gameObject().activeSelf());
    Swipe(60);
    EXPECT_FALSE(select->firstPageFinger->gameObject().activeSelf());
}

TEST_F(LevelSelectTest, SlotsShowTheirPictureVariantStarsAndLock) {
    OpenUpTo(3);
    m->SetStars(3, 2);
    select->SetMainContainer(1);
    EXPECT_EQ(select->SpriteNameIndex(3), 1);
    EXPECT_EQ(select->SpriteNameIndex(7), 2);
    EXPECT_EQ(select->SpriteNameIndex(11), 3);
    EXPECT_EQ(select->SpriteNameIndex(15), 1);
    SingleLevel& rescue = *select->levelContainerList[1]->singleLevelList[3];
    ASSERT_EQ(rescue.Index(), 3);
    EXPECT_EQ(rescue.levelPic->spriteName(), "battle1");
    EXPECT_FALSE(rescue.IsLocked);
    EXPECT_TRUE(rescue.stars[1]->enabled());
    EXPECT_FALSE(rescue.stars[2]->enabled());
    SingleLevel& locked = *select->levelContainerList[2]->singleLevelList[0];
    EXPECT_TRUE(locked.IsLocked);
    EXPECT_TRUE(locked.lockSprite->gameObject().activeSelf());
    EXPECT_EQ(locked.levelIndexLabel->text(), "No. 4");
}

// The first-run tutorial lifts a slot's button above its dark layer and shows every child of it: so the button
// carries all that the slot draws, and holds nothing hidden but the lock, which the lift hides again. (A rescue,
// never lifted, hides the number tab under its own.)
TEST_F(LevelSelectTest, EverySlotDrawsOnlyUnderItsButtonWithNothingHiddenButTheLock) {
    OpenUpTo(3);
    for (int container = 0; container < 3; container++) {
        for (auto& slot : select->levelContainerList[size_t(container)]->singleLevelList) {
            SCOPED_TRACE("slot " + std::to_string(slot->Index()));
            engine::Object& button = slot->btnBoxCollider->gameObject();
            for (auto& widget : slot->gameObject().GetComponentsInChildren<engine::Widget>(true)) {
                engine::Object& drawn = widget->gameObject();
                EXPECT_TRUE(&drawn == &button || drawn.transform().IsChildOf(button)) << drawn.name();
            }
            if (button.transform().Find("RescueTab")) continue;
            button.ForEachInTree([&](engine::Object& o) {
                if (&o != &slot->lockSprite->gameObject()) {
                    EXPECT_TRUE(o.activeSelf()) << o.name();
                }
            });
        }
    }
}

TEST_F(LevelSelectTest, ClosingStoresThePageAndTheCrossClosesTheScreen) {
    OpenUpTo(9);
    MenusWorld::Click(*select->crossBtn);
    m->w.Frames();
    EXPECT_FALSE(m->Open(UIPanelType::LevelSelect));
    EXPECT_EQ(m->store().GetInt(Key::LevelCurIndex), 2);
}

}  // namespace
}  // namespace tests
