// The campaign's numbers: the stars that open each slot and the cash that each slot pays, played through the
// unlock sweep as a player would, slot after slot.
#include <gtest/gtest.h>

#include "core/text_table.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "menus_world.h"

namespace tests {
namespace {

// Wins both training operations, then every regular slot in the order Next takes them with `stars` each, running
// the sweep after each win as the result screen does. Returns the first slot found locked, or -1: a regular slot
// when its turn comes, a rescue when the page after it begins.
int PlayThrough(MenusWorld& m, int stars) {
    m.SetStars(-4, 3);  // training operations always give three
    m.SetStars(-3, 3);
    m.Unlock(0);
    for (int slot = LevelStart::FirstSlot; slot <= LevelStart::LastSlot; slot++) {
        if (CaseTable::IsBattlefield(slot)) continue;
        if (slot % 4 == 0 && slot > 0 && !m.store().Has(key_family::Unlock(slot - 1))) return slot - 1;
        if (!m.store().Has(key_family::Unlock(slot))) return slot;
        m.SetStars(slot, stars);
        LevelStart::UnlockSweep();
    }
    return -1;
}

TEST(Progression, TwoStarsALevelOpenEverySlotAndEachRescueWithTheNextPage) {
    MenusWorld m;
    EXPECT_EQ(PlayThrough(m, 2), -1);
    for (int slot = LevelStart::FirstSlot; slot <= LevelStart::LastSlot; slot++) {
        EXPECT_TRUE(m.store().Has(key_family::Unlock(slot))) << slot;
    }
}

TEST(Progression, OneStarALevelIsStoppedEarly) {
    MenusWorld m;
    int stuck = PlayThrough(m, 1);
    EXPECT_GE(stuck, 1);
    EXPECT_LE(stuck, 8);
}

// Pay grows along the campaign, and a rescue, which is timed, pays more than the slots of its own page.
TEST(Progression, RewardsNeverFallAndRescuesPayMoreThanTheirPage) {
    MenusWorld m;
    auto rewards = TextTable::Ints("LevelReward");
    ASSERT_EQ(rewards.size(), size_t(LevelStart::LastSlot + 1));
    int previous = 0, previousRescue = 0;
    for (int slot = LevelStart::FirstSlot; slot <= LevelStart::LastSlot; slot++) {
        int reward = rewards[size_t(slot)];
        if (CaseTable::IsBattlefield(slot)) {
            EXPECT_GT(reward, rewards[size_t(slot - 1)]) << slot;
            EXPECT_GE(reward, previousRescue) << slot;
            previousRescue = reward;
        } else {
            EXPECT_GE(reward, previous) << slot;
            previous = reward;
        }
    }
    EXPECT_GE(rewards.back(), 5 * rewards.front());
}

}  // namespace
}  // namespace tests
