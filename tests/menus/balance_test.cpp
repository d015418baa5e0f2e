// The time and bleeding limits of every slot against the surgeon's measured runs (playtest/balance/runs.txt), by
// the rule of docs/balance.md: a share of his slowest time and of his worst bleeding, twice on the first slot and
// 1.3 times on the last, and a countdown at least 1.5 times.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/text_table.h"
#include "menus/level_start.h"
#include "menus_world.h"

namespace tests {
namespace {

constexpr int kSlots = LevelStart::LastSlot + 1;
constexpr int kTimeStep = 5;          // time limits are rounded up to whole 5 seconds
constexpr int kBleedingHeadroom = 2;  // points a second on top of the bleeding share

struct Measured {
    int won = 0;
    int ranOut = 0;          // runs lost to the countdown: the slowest of them are missing
    bool countdown = false;  // the runs were in the battlefield tent
    double slowest = 0;
    int bleeding = 0;
};

// The won runs of each slot, folded into the slowest time and the worst bleeding, and the runs that a countdown beat.
std::vector<Measured> ReadRuns() {
    std::ifstream in(TARNWICK_MEASURED_RUNS);
    EXPECT_TRUE(in) << "no measured runs at " << TARNWICK_MEASURED_RUNS;
    std::vector<Measured> slots(kSlots);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.starts_with("slot")) continue;
        std::istringstream row(line);
        int slot = -1, seed = 0, bleeding = 0;
        std::string scene, disease, won, stars;
        double clock = 0, elapsed = 0;
        row >> slot >> seed >> scene >> disease >> won >> stars >> clock >> elapsed >> bleeding;
        if (slot < 0 || slot >= kSlots) continue;
        Measured& m = slots[size_t(slot)];
        bool tent = scene == "BattleFieldHospital";
        if (won != "true") {
            m.ranOut += tent && clock <= 0;
            continue;
        }
        m.won++;
        m.countdown = tent;
        m.slowest = std::max(m.slowest, elapsed);
        m.bleeding = std::max(m.bleeding, bleeding);
    }
    return slots;
}

// What a slot's limits leave over the surgeon: twice on the first slot, 1.3 times on the last.
double Share(int slot) { return 2.0 - 0.7 * slot / LevelStart::LastSlot; }

TEST(Balance, EverySlotsLimitsLeaveTheirShareOfTheSurgeonsRuns) {
    MenusWorld m;
    auto runs = ReadRuns();
    const auto& times = m.data().levelTimeList;
    const auto& bleedings = m.data().levelBleedingList;
    ASSERT_EQ(times.size(), size_t(kSlots));
    ASSERT_EQ(bleedings.size(), size_t(kSlots));
    for (int slot = 0; slot < kSlots; slot++) {
        const Measured& run = runs[size_t(slot)];
        if (run.won == 0) {
            ADD_FAILURE() << "slot " << slot << " has no won run to be balanced from";
            continue;
        }
        bool countdown = LevelStart::SceneOf(slot, LevelStart::Column::SlotTap) == "BattleFieldHospital";
        EXPECT_EQ(run.countdown, countdown) << "slot " << slot << " was measured in another scene";
        EXPECT_EQ(run.ranOut, 0) << "the countdown of slot " << slot << " ran out on the surgeon";
        double time = (countdown ? std::max(Share(slot), 1.5) : Share(slot)) * run.slowest;
        double bleeding = Share(slot) * run.bleeding + kBleedingHeadroom;
        int limit = times[size_t(slot)];
        EXPECT_GE(limit, time) << "slot " << slot;
        EXPECT_LT(limit, time + kTimeStep) << "slot " << slot << " is looser than its share";
        EXPECT_GE(bleedings[size_t(slot)], bleeding) << "slot " << slot;
        EXPECT_LT(bleedings[size_t(slot)], bleeding + 1) << "slot " << slot << " is looser than its share";
    }
}

}  // namespace
}  // namespace tests
