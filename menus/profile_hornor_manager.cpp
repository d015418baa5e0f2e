/*
 * Orders the achievement types and deals them out to the rows. InitCellInfo has sortHelper
 * rebuilt, then gives row i the i-th type, so position in profileCellList is position on screen.
 * Compare supplies the order from the claim state and the share of the target reached.
 */
#include "menus/profile_hornor_manager.h"

#include <algorithm>

#include "core/achievement_mgr.h"
#include "menus/profile_cell.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"

ENGINE_COMPONENT(ProfileHornorManager);

namespace {

using Type = AchievementMgr::AchievementType;

const AchievementMgr::AchievementInfo& Info(int type) { return AchievementMgr::Instance->infoList[size_t(type - 1)]; }

bool Claimed(int type) { return Info(type).IsFinished() && AchievementMgr::Instance->IsReceived(Type(type)); }

// Not capped, unlike the row's bar: 15 of 10 gives 1.5 and sorts above an exact 10 of 10. A target
// of 0 counts as done.
float Share(int type) {
    const auto& info = Info(type);
    return info.tarAchieveVal > 0 ? float(info.achieveVal) / float(info.tarAchieveVal) : 1.0f;
}

}  // namespace

void ProfileHornorManager::Bind(engine::Fields& fields) { fields("profileCellList", profileCellList); }

bool ProfileHornorManager::IsHidden(int type) {
    switch (Type(type)) {
        case Type::WarmUp:
        case Type::Trouble:
        case Type::Disaster:
        case Type::Fired:
        case Type::CTDiagnosis:
        case Type::ProAnalyser: return true;
        default: return false;
    }
}

void ProfileHornorManager::InitCellInfo() {
    AchievementMgr* achievements = AchievementMgr::Instance.ifAlive();
    // With an incomplete list nothing is sorted or filled, and the rows stay as they are.
    if (!achievements || int(achievements->infoList.size()) != AchievementMgr::Count) return;
    SortAchievement();
    for (size_t i = 0; i < profileCellList.size() && i < sortHelper.size(); i++) {
        ProfileCell* cell = profileCellList[i].ifAlive();
        if (!cell) continue;
        cell->SetInfo(Type(sortHelper[i]));
        // A hidden type still uses up its row, which is filled and then switched off; the grid is
        // laid out afterwards to close the gap.
        cell->gameObject().SetActive(!IsHidden(sortHelper[i]));
    }
    if (auto grid = gameObject().GetComponent<engine::Grid>()) grid->Reposition();
}

void ProfileHornorManager::SortAchievement() {
    const auto& infos = AchievementMgr::Instance->infoList;
    sortHelper.clear();
    for (int type = 1; type <= int(infos.size()); type++) sortHelper.push_back(type);
    // With no progress anywhere the plain type order stands. The sort is stable, so equal
    // achievements keep that order too.
    bool anyProgress = std::any_of(infos.begin(), infos.end(), [](const auto& info) { return info.achieveVal != 0; });
    if (anyProgress)
        std::stable_sort(sortHelper.begin(), sortHelper.end(), [](int a, int b) { return Compare(a, b) < 0; });
}

// Two claimed ones tie whatever their shares. Among the unclaimed, 5 of 10 comes before 3 of 10.
int ProfileHornorManager::Compare(int a, int b) {
    bool claimedA = Claimed(a), claimedB = Claimed(b);
    if (claimedA != claimedB) return claimedA ? 1 : -1;
    if (claimedA) return 0;
    float shareA = Share(a), shareB = Share(b);
    if (shareA == shareB) return 0;
    return shareA > shareB ? -1 : 1;
}
