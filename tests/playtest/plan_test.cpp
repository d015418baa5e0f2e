/*
 * Checks that the case kinds cover the diseases without gaps or overlaps, that case names convert
 * back, and that step lists end signed.
 */
#include "playtest/surgeon/plan.h"

#include <gtest/gtest.h>

#include "playtest/case_names.h"

namespace playtest {
namespace {

TEST(Plan, EveryCaseHasOneKindAndEveryKindEndsSigned) {
    std::map<DiseaseMgr::DiseaseType, int> kinds;
    for (const CaseKind& kind : CaseKinds()) {
        for (auto c : kind.cases) kinds[c]++;
        // Must abort the test, because back() on an empty list is undefined.
        ASSERT_FALSE(kind.steps.empty());
        EXPECT_EQ(kind.steps.back(), Act::Sign) << kind.name;
    }
    for (int i = 0; i <= int(DiseaseMgr::DiseaseType::Dachang_ForeignBody); i++) {
        auto type = DiseaseMgr::DiseaseType(i);
        // A type in no kind reads as 0 and one listed twice as 2, so both fail.
        EXPECT_EQ(kinds[type], 1) << CaseName(type);
        EXPECT_EQ(CaseNamed(CaseName(type)), type);
    }
    const auto& heart = KindOf(DiseaseMgr::DiseaseType::Heart_Change).steps;
    // Skips the first two steps, so the list must hold at least two.
    EXPECT_EQ(std::vector<Act>(heart.begin() + 2, heart.end()),
              (std::vector<Act>{Act::Cut, Act::Spread, Act::Dive, Act::Hammer, Act::Burn, Act::DragOut, Act::Staunch,
                                Act::Drop, Act::Staunch, Act::Surface, Act::Stitch, Act::Dress, Act::Sign}));
}

}  // namespace
}  // namespace playtest
