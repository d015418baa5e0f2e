// The twenty achievements: their definitions from the table "Achievement", their progress computed from the
// player's counters and the time spent in the game, the day to which the daily ones belong, and which rewards have
// been claimed and which completions reported.
//
// Online time is measured in stretches: a stretch starts when the service sets up (at start and whenever the game
// comes back to the foreground) and is added when the game loses focus or progress is computed. A new day clears
// the daily entries and their claimed rewards; a stretch across midnight counts only its part after midnight. A
// clock set back never makes a stretch, or the day's online time, negative.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class AchievementMgr : public engine::Component {
public:
    // The value is the line of the table, from 1, and the bit in the two stored masks.
    enum class AchievementType {
        StartWork = 1,
        Attendance,
        HardWorking,
        Energetic,
        GoodStart,
        Experienced,
        Professional,
        Chief,
        WarmUp,
        Trouble,
        Disaster,
        Fired,
        InHospital,
        Unexpected,
        Emergency,
        RedCross,
        CTDiagnosis,
        ProAnalyser,
        Defibrillation,
        CriticalTime
    };
    enum class AchievementRewardType { Cash = 1, Energy = 2 };
    static constexpr int Count = 20;
    static constexpr std::string_view TableName = "Achievement";

    struct AchievementInfo {
        AchievementType achieveType = AchievementType::StartWork;
        std::string description;
        int achieveVal = 0;
        int tarAchieveVal = 0;
        AchievementRewardType rewardType = AchievementRewardType::Cash;
        int rewardVal = 0;
        bool isRefresh = false;  // daily
        bool IsFinished() const { return achieveVal >= tarAchieveVal; }
    };

    static inline engine::Handle<AchievementMgr> Instance;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    void GetAchievementState();
    bool HasNewAchievementFinish();
    bool IsReceived(AchievementType type) const { return RewardReceived() >> int(type) & 1; }
    void SetReceived(AchievementType type);
    void SetUnReceived(AchievementType type);
    void SetAchievementGot(AchievementType type);

    int64_t AchieveStartDay() const { return achieveStartDay_; }
    void SetAchieveStartDay(int64_t day);
    int64_t OnlineTime() const { return onlineTime_; }
    void SetOnlineTime(int64_t seconds);
    int RewardReceived() const { return rewardReceived_; }
    void SetRewardReceived(int mask);
    bool tableRead() const { return tableRead_; }

    static std::string_view NameOf(AchievementType type);
    // Reads the table; a DataError names the line and what was expected.
    static std::vector<AchievementInfo> ReadTable();

    std::vector<AchievementInfo> infoList;  // entry k is type k + 1
    int achievementGot = 0;
    int64_t onlineStartTime = -1;  // local seconds at which the running stretch began; 0 or less for none
    bool canChange = false;        // the main table has started: focus losses count online time

private:
    void SetUp();
    void RefreshAchievement();
    void AddStretch();
    void UpdateDailyProgress();
    void UpdateLifetimeProgress();
    static int64_t Now();

    int64_t achieveStartDay_ = 0;
    int64_t onlineTime_ = 0;
    int rewardReceived_ = 0;
    bool tableRead_ = false;
};
