/*
 * Drives the achievement manager by a clock the tests set by hand, in seconds, and checks how play
 * time, daily counts and claimed rewards carry over from one day to the next. The fixture starts
 * the services and runs a frame before each test. A test then moves the clock or the window focus
 * and calls GetAchievementState where the manager has to catch up before its numbers are read.
 * Some results are also read from the store, under the keys the manager saves them to.
 */
#include "core/achievement_mgr.h"

#include <gtest/gtest.h>

#include "core_world.h"

namespace tests {
namespace {

using A = AchievementMgr::AchievementType;
constexpr int64_t kMinute = 60;

class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.StartServices();
        w.Frames();
    }
    AchievementMgr& mgr() { return *AchievementMgr::Instance; }
    // The types count from 1 and the list from 0, so this holds only while the table keeps the
    // order of the enum.
    const AchievementMgr::AchievementInfo& Entry(A type) { return mgr().infoList[size_t(int(type) - 1)]; }
    void FocusChange(bool focused) {
        w.world.SetFocus(focused);
        w.Frames();
    }
    CoreWorld w;
};

TEST_F(AchievementTest, TheTableGivesTwentyEntriesWithTheTargetInTheirText) {
    ASSERT_EQ(mgr().infoList.size(), 20u);
    EXPECT_EQ(Entry(A::StartWork).description, "Start your shift: play 10 minutes today");
    EXPECT_EQ(Entry(A::Chief).isRefresh, false);
    EXPECT_EQ(Entry(A::HardWorking).rewardType, AchievementMgr::AchievementRewardType::Energy);
    EXPECT_EQ(w.store().GetString("AchieveStartDay"), std::to_string(kMorning / 86400));
    EXPECT_FALSE(w.store().HasKey("AchievemetnGot"));
}

// A lifetime count never falls back, so a daily flag on one would pay its reward again every day.
TEST_F(AchievementTest, TheLifetimeCountsAreNeverDaily) {
    for (A type : {A::Energetic, A::Chief, A::Fired, A::ProAnalyser}) {
        EXPECT_FALSE(Entry(type).isRefresh) << AchievementMgr::NameOf(type);
    }
}

TEST_F(AchievementTest, PlayAcrossMidnightCountsOnlyItsPartAfterMidnightForTheNewDay) {
    int64_t midnight = (kMorning / 86400 + 1) * 86400;
    w.seconds = midnight - 10 * kMinute;  // 23:50
    mgr().GetAchievementState();          // the stretch now starts at 23:50
    mgr().SetOnlineTime(90 * kMinute);    // an hour and a half played earlier that day
    w.data().SetTodayFailNum(2);
    w.seconds = midnight + 10 * kMinute;  // 00:10
    mgr().GetAchievementState();
    // The old day's 90 minutes move to the lifetime total, kept in minutes, while today restarts
    // at 10, kept in seconds. Energetic adds both, 90 + 10 = 100; the ten minutes before midnight
    // are in neither.
    EXPECT_EQ(w.data().TotalOnlineTime(), 90);
    EXPECT_EQ(mgr().OnlineTime(), 10 * kMinute);
    EXPECT_EQ(w.data().TodayFailNum(), 0);
    EXPECT_EQ(mgr().AchieveStartDay(), midnight / 86400);
    EXPECT_EQ(Entry(A::Energetic).achieveVal, 100);
}

TEST_F(AchievementTest, DailyRewardsComeBackWithANewDayAndLifetimeRewardsStayClaimed) {
    w.data().SetTodayCompleteNum(1);
    w.data().SetOperationCompletenum(100);
    EXPECT_TRUE(mgr().HasNewAchievementFinish());
    mgr().SetReceived(A::GoodStart);
    mgr().SetReceived(A::Chief);
    mgr().SetAchievementGot(A::Chief);
    // Claiming twice is deliberate: the event must be logged once.
    mgr().SetAchievementGot(A::Chief);
    EXPECT_EQ(w.host->CallCount("flurryLogEventMap"), 1);
    EXPECT_EQ(std::get<std::string>(w.host->LastCall("flurryLogEventMap").args[2]), "Chief");
    w.seconds += 86400;
    mgr().GetAchievementState();
    EXPECT_FALSE(mgr().IsReceived(A::GoodStart));
    EXPECT_TRUE(mgr().IsReceived(A::Chief));
    // The whole mask is compared, so a daily claim left over from yesterday would fail here too.
    EXPECT_EQ(w.store().GetInt("AchievemetnGot"), 1 << 8);
    w.data().SetTodayCompleteNum(1);
    mgr().GetAchievementState();
    EXPECT_TRUE(Entry(A::GoodStart).IsFinished());
}

TEST_F(AchievementTest, FocusLossesCountOnlineTimeOnceTheMainTableHasStartedAndNeverBackwards) {
    w.seconds += 5 * kMinute;
    FocusChange(false);
    // These five minutes are dropped for good: the later total is 5, not 10.
    EXPECT_EQ(mgr().OnlineTime(), 0);
    FocusChange(true);
    mgr().canChange = true;
    w.seconds += 5 * kMinute;
    FocusChange(false);
    EXPECT_EQ(mgr().OnlineTime(), 5 * kMinute);
    FocusChange(true);
    w.seconds -= 60 * kMinute;  // the player sets the clock back
    FocusChange(false);
    mgr().GetAchievementState();
    // The stretch would be minus 60 minutes; it must leave the 300 seconds as they were.
    EXPECT_EQ(mgr().OnlineTime(), 5 * kMinute);
    EXPECT_EQ(w.store().GetString("OnlineTime"), "300");
}

}  // namespace
}  // namespace tests
