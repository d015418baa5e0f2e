/*
 * Starts a level in separate steps. RequestFor packs the level and its scene name, Check can stop
 * the start at a dialog, and Commit does the charging, reporting and loading. Commit repeats
 * neither the energy nor the tool test, so callers run Check first, or resume with the request
 * that Check left in the warning panel. The unlock half reads stars from DataManager and records
 * opened slots as keys in GameStore.
 */
#include "menus/level_start.h"

#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/game_store.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/ui_warning.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"

// The test for CTTraining (-2) has to precede the general test for negative levels, or the CT
// training would get "OperationScence" as level -1 does. Only levels from 0 up reach the case
// table. The column matters for type 1 alone.
std::string LevelStart::SceneOf(int level, Column column) {
    if (level == CTTraining) return "CTRoomScence";
    if (level < 0) return "OperationScence";
    switch (CaseTable::LevelType(level)) {
        case 1: return column == Column::SlotTap ? "OperationScence" : "CTRoom";
        case 2: return "ElevatorScence";
        case 3: return "Ambulance";
        case 4: return "BattleFieldHospital";
        default: return "";
    }
}

LevelStart::Request LevelStart::RequestFor(int level, Column column) {
    // Filled by position, so reordering the fields of Request would silently swap the two flags:
    // the first-play event is on here, the CT reset is off.
    return Request{level, SceneOf(level, column), true, false};
}

void LevelStart::ResetOperation(int level) {
    DataManager& data = *DataManager::Instance;
    data.milliSecPast = 0;
    data.curLevelIndex = level;
    data.finishCTGame = data.winCTGame = false;
    data.isFirstIn = false;
    // Without a living DiseaseMgr the foreign-body counters are left alone; the DataManager part
    // has been reset by then.
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) {
        disease->foreignBodyNum = DiseaseMgr::StartForeignBodyNum;
        disease->foreignBodyAppear = 0;
    }
}

bool LevelStart::Check(const Request& request, bool makeTexts) {
    DataManager& data = *DataManager::Instance;
    UIManager& ui = *UIManager::Instance;
    // Energy is tested first, so a start refused here makes no patient texts and never reaches the
    // tool check.
    if (data.EnergyNum() < 1) {
        ui.EnableUIPanel(UIPanelType::Energy);
        return false;
    }
    // The texts are made before the tool check because a start that goes on from the warning does
    // not come back through here.
    if (makeTexts) CaseTable::GeneratePatientInfo(request.level, data.world().random());
    if (data.CheckShopToolNum().empty()) return true;
    ui.EnableUIPanel(UIPanelType::Warning);
    // The warning just opened is expected at the back of the panel list. If the list is empty or
    // another panel is there, the cast gives null and the request is not handed over, but the
    // start is still refused.
    auto top = ui.panelList.empty() ? engine::Handle<UIPanelFunc>() : ui.panelList.back();
    if (auto* warning = dynamic_cast<UIWarning*>(top.ifAlive())) warning->request = request;
    return false;
}

// The foreign bodies are dealt again here too, so that a start through the warning can be won as well. A level
// whose type names no scene is not started at all, so the energy is not taken for an operation that never loads.
void LevelStart::Commit(const Request& request) {
    if (request.scene.empty()) {
        engine::Log::Warning("level {} has no scene of its type; it is not started", request.level);
        return;
    }
    DataManager& data = *DataManager::Instance;
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) {
        disease->foreignBodyNum = DiseaseMgr::StartForeignBodyNum;
        disease->foreignBodyAppear = 0;
    }
    if (request.resetCTGame) data.finishCTGame = data.winCTGame = false;
    if (request.firstPlayEvent) {
        SetFlurryInfo(request.level);
    } else {
        Platform::Flurry_LevelStart(request.level);
    }
    // All bookkeeping comes before the scene load, which is the last step.
    data.SetTotalOperationNum(data.TotalOperationNum() + 1);
    data.AddEnergyNum(-1);
    UIManager::Instance->LoadScence(request.scene);
}

void LevelStart::SetFlurryInfo(int level) {
    Platform::Flurry_LevelStart(level);
    GameStore store = GameStore::Current();
    std::string key = key_family::FirstPlay(level);
    // The stored key keeps the first-play event to one per level; the level-start event above goes
    // out on each call.
    if (store.Has(key)) return;
    Platform::Flurry_LevelFirstPlay(level);
    store.Mark(key);
}

// For example, slot 5 waits for 4, but slot 8 waits for 6, not 7.
int LevelStart::Predecessor(int slot) { return slot % 4 == 0 ? slot - 2 : slot - 1; }

void LevelStart::UnlockSweep() {
    DataManager& data = *DataManager::Instance;
    GameStore store = GameStore::Current();
    int total = data.TotalStarNum();
    for (int slot = FirstSlot; slot <= LastSlot; slot++) {
        bool qualifies = CaseTable::IsBattlefield(slot) || data.GetLevelStar(Predecessor(slot)) > 0;
        // A slot beyond the end of the star list has no threshold to compare with and stays as it
        // is.
        if (!qualifies || size_t(slot) >= data.unlockStarNumList.size()) continue;
        std::string key = key_family::Unlock(slot);
        // Slots are only ever opened here: a key already stored is kept even if the star total is
        // now below the threshold. The marks pass false, and one Save follows the loop.
        if (total >= data.unlockStarNumList[size_t(slot)] && !store.Has(key)) store.Mark(key, false);
    }
    store.Save();
}
