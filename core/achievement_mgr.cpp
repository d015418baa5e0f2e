/*
 * Keeps the target, progress and reward state of the achievements, taking progress from
 * DataManager's counters and from online time measured here. SetUp reads the table and the stored
 * day, seconds and masks; a changed day runs RefreshAchievement, which clears the daily part.
 * Online time is measured in stretches: onlineStartTime marks where the running one began and
 * AddStretch adds it to the stored seconds, after which the mark has to move on before the next
 * addition, or seconds would count twice. HasNewAchievementFinish brings all this up to date
 * before it looks for finished entries without a received reward.
 */
#include "core/achievement_mgr.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "core/text_table.h"
#include "platform/data/data_error.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(AchievementMgr);

namespace {

using Type = AchievementMgr::AchievementType;
using TimeSec = DataManager::TimeSec;

// Kept in the order of the achievement numbers, which start at 1: place 16 names achievement 17.
constexpr std::array<std::string_view, AchievementMgr::Count> kNames{
    "StartWork", "Attendance", "HardWorking", "Energetic",   "GoodStart",      "Experienced", "Professional",
    "Chief",     "WarmUp",     "Trouble",     "Disaster",    "Fired",          "InHospital",  "Unexpected",
    "Emergency", "RedCross",   "CTDiagnosis", "ProAnalyser", "Defibrillation", "CriticalTime"};
constexpr char kTargetMark = '@';
constexpr int kFieldCount = 5;

engine::DataError Fault(int line, const std::string& what) {
    return engine::DataError(TextTable::FileOf(AchievementMgr::TableName), line, what);
}

// description#target#reward type#reward#daily, where the description's at sign stands for the target.
AchievementMgr::AchievementInfo ParseLine(const std::string& text, int line) {
    auto fields = TextTable::Split(text, '#');
    if (fields.size() != kFieldCount) {
        throw Fault(line, "five fields separated by '#', not " + std::to_string(fields.size()));
    }
    const std::string& description = fields[0];
    size_t mark = description.find(kTargetMark);
    if (mark == std::string::npos || description.find(kTargetMark, mark + 1) != std::string::npos) {
        throw Fault(line, "a description with one '@' where the target goes");
    }
    AchievementMgr::AchievementInfo info;
    // The line number, from 1, is the achievement's identity, so the table's lines must not be
    // reordered.
    info.achieveType = Type(line);
    info.tarAchieveVal = TextTable::ParseInt(fields[1], AchievementMgr::TableName, line);
    int reward = TextTable::ParseInt(fields[2], AchievementMgr::TableName, line);
    if (reward != 1 && reward != 2) throw Fault(line, "a reward type of 1 (cash) or 2 (energy)");
    info.rewardType = AchievementMgr::AchievementRewardType(reward);
    info.rewardVal = TextTable::ParseInt(fields[3], AchievementMgr::TableName, line);
    info.isRefresh = TextTable::ParseInt(fields[4], AchievementMgr::TableName, line) == 1;
    // With a target of 5, "Finish @ cases" becomes "Finish 5 cases".
    info.description = description.substr(0, mark) + std::to_string(info.tarAchieveVal) + description.substr(mark + 1);
    return info;
}

}  // namespace

std::string_view AchievementMgr::NameOf(AchievementType type) { return kNames[size_t(int(type) - 1)]; }

std::vector<AchievementMgr::AchievementInfo> AchievementMgr::ReadTable() {
    auto lines = TextTable::Lines(TableName);
    // The progress code addresses entries by fixed places up to 19, so a table of another length
    // is refused here.
    if (lines.size() != Count) throw Fault(int(lines.size()), "20 lines, one for each achievement");
    std::vector<AchievementInfo> infos;
    for (size_t i = 0; i < lines.size(); i++) infos.push_back(ParseLine(lines[i], int(i) + 1));
    return infos;
}

int64_t AchievementMgr::Now() { return TimeSec::LocalTime(); }

// --- Life.

void AchievementMgr::Awake() {
    if (!Instance) Instance = this;
}

void AchievementMgr::Start() { SetUp(); }

void AchievementMgr::OnApplicationFocus(bool focused) {
    if (focused) {
        SetUp();
        if (achieveStartDay_ != TimeSec::Today()) RefreshAchievement();
        onlineStartTime = Now();
        return;
    }
    if (!canChange) return;
    AddStretch();
}

void AchievementMgr::SetUp() {
    tableRead_ = false;
    infoList = ReadTable();
    tableRead_ = true;
    onlineStartTime = -1;
    GameStore store = GameStore::Of(world());
    // On a first run the day defaults to today, so the day check below does not refresh.
    achieveStartDay_ = store.GetNumber(Key::AchieveStartDay, TimeSec::Today());
    if (!store.Has(Key::AchieveStartDay)) store.SetNumber(Key::AchieveStartDay, achieveStartDay_);
    onlineTime_ = store.GetNumber(Key::OnlineTime);
    if (!store.Has(Key::OnlineTime)) store.SetNumber(Key::OnlineTime, onlineTime_);
    rewardReceived_ = store.GetInt(Key::RewardReceived);
    if (!store.Has(Key::RewardReceived)) store.SetInt(Key::RewardReceived, rewardReceived_);
    achievementGot = store.GetInt(Key::AchievemetnGot);
    if (achieveStartDay_ != TimeSec::Today()) {
        RefreshAchievement();
        // The mark was still -1 during the refresh, which therefore counted everything since
        // midnight as online time; this puts the new day's count back to 0.
        SetOnlineTime(0);
    }
    onlineStartTime = Now();
}

// Adds the running stretch to today's online time; a stretch that the clock makes negative adds nothing.
void AchievementMgr::AddStretch() {
    // A mark of -1 or 0 means that no stretch is running.
    if (onlineStartTime <= 0) return;
    SetOnlineTime(onlineTime_ + std::max<int64_t>(0, Now() - onlineStartTime));
}

// --- Days.

void AchievementMgr::RefreshAchievement() {
    if (infoList.empty()) return;
    for (auto& info : infoList) {
        // Lifetime entries keep both their progress and their received bit, so a reward already
        // taken stays taken.
        if (!info.isRefresh) continue;
        info.achieveVal = 0;
        rewardReceived_ &= ~(1 << int(info.achieveType));
    }
    Platform::awardAdrenalineNum = 0;
    if (DataManager* data = DataManager::Instance.ifAlive()) {
        // The finished day's seconds go into the lifetime minutes first, because SetOnlineTime
        // below overwrites them; 150 seconds add 2 minutes.
        data->SetTotalOnlineTime(data->TotalOnlineTime() + int(onlineTime_ / DataManager::SecOfOneMinute));
        data->ClearTodayData();
    }
    SetRewardReceived(rewardReceived_);
    SetAchieveStartDay(TimeSec::Today());
    int64_t startOfToday = TimeSec::Today() * DataManager::SecOfOneDay;
    // A stretch begun at 23:50 and refreshed at 00:10 is cut at midnight: the mark moves to the
    // start of today and 600 seconds count for the new day. The mark is not moved to the present
    // here, so the callers do that afterwards.
    onlineStartTime = std::max(startOfToday, onlineStartTime);
    SetOnlineTime(std::max<int64_t>(0, Now() - onlineStartTime));
}

// Closes the running stretch, or changes the day, and starts a new stretch at the present time, so
// repeated calls add only the seconds since the last one.
void AchievementMgr::GetAchievementState() {
    if (int(infoList.size()) != Count) return;
    if (TimeSec::Today() == achieveStartDay_) {
        AddStretch();
        UpdateDailyProgress();
    } else {
        RefreshAchievement();
    }
    UpdateLifetimeProgress();
    onlineStartTime = Now();
}

void AchievementMgr::UpdateDailyProgress() {
    DataManager* data = DataManager::Instance.ifAlive();
    if (!data) return;
    int minutes = int(onlineTime_ / DataManager::SecOfOneMinute);
    // Pairs a place in infoList, which is the achievement number less one, with its value. Places
    // 0 to 2, 4 to 6 and 8 to 10 share one value per group and are measured against their own
    // targets; 3, 7, 11 and 17 are left to UpdateLifetimeProgress.
    const std::array<std::pair<int, int>, 13> progress{{{0, minutes},
                                                        {1, minutes},
                                                        {2, minutes},
                                                        {4, data->TodayCompleteNum()},
                                                        {5, data->TodayCompleteNum()},
                                                        {6, data->TodayCompleteNum()},
                                                        {8, data->TodayFailNum()},
                                                        {9, data->TodayFailNum()},
                                                        {10, data->TodayFailNum()},
                                                        {12, data->TodayHospital()},
                                                        {13, data->TodayElevator()},
                                                        {14, data->TodayAmbulance()},
                                                        {15, data->TodayBattleField()}}};
    for (auto [entry, value] : progress) infoList[size_t(entry)].achieveVal = value;
    infoList[16].achieveVal = data->TodayCTNum();
    infoList[18].achieveVal = data->TodayChuChanNum();
    infoList[19].achieveVal = data->LowHealthFinish();
}

void AchievementMgr::UpdateLifetimeProgress() {
    DataManager* data = DataManager::Instance.ifAlive();
    if (!data) return;
    // RefreshAchievement adds a day's minutes to the total only once the day has changed, so
    // today's are added here without being saved: a total of 125 and 600 seconds give 135.
    infoList[3].achieveVal = data->TotalOnlineTime() + int(onlineTime_ / DataManager::SecOfOneMinute);
    infoList[7].achieveVal = data->OperationCompletenum();
    infoList[11].achieveVal = data->DeathNum();
    infoList[17].achieveVal = data->CTNumber();
}

// Asking is not passive: it also stores the online time and may start a new day.
bool AchievementMgr::HasNewAchievementFinish() {
    GetAchievementState();
    return std::any_of(infoList.begin(), infoList.end(), [this](const AchievementInfo& info) {
        return info.IsFinished() && !IsReceived(info.achieveType);
    });
}

// --- Stored state.

void AchievementMgr::SetReceived(AchievementType type) { SetRewardReceived(rewardReceived_ | 1 << int(type)); }
// Achievement 3 is bit 3, value 8; bit 0 stays unused because the numbers start at 1.
void AchievementMgr::SetUnReceived(AchievementType type) { SetRewardReceived(rewardReceived_ & ~(1 << int(type))); }

void AchievementMgr::SetAchievementGot(AchievementType type) {
    int bit = 1 << int(type);
    // A bit already set returns early, so an achievement is not reported again while the stored
    // mask is kept.
    if (achievementGot & bit) return;
    achievementGot |= bit;
    Platform::Flurry_Achievement(type);
    GameStore::Of(world()).SetInt(Key::AchievemetnGot, achievementGot);
}

void AchievementMgr::SetAchieveStartDay(int64_t day) {
    achieveStartDay_ = day;
    GameStore::Of(world()).SetNumber(Key::AchieveStartDay, day);
}

// Field and store change together, since SetUp takes the value back from the store whenever focus
// returns.
void AchievementMgr::SetOnlineTime(int64_t seconds) {
    onlineTime_ = seconds;
    GameStore::Of(world()).SetNumber(Key::OnlineTime, seconds);
}

void AchievementMgr::SetRewardReceived(int mask) {
    rewardReceived_ = mask;
    GameStore::Of(world()).SetInt(Key::RewardReceived, mask);
}
