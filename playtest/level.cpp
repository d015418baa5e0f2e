// `level N`: the run starts on level N, dealt and loaded as a tap on its slot would, for a player who has played
// before. It waits for the main table first, and for the level's scene to have started.
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "platform/scene/world.h"
#include "playtest/player.h"

namespace playtest {
namespace {

constexpr int kPatience = 1200;  // frames to wait for a scene

bool WaitForScene(Player& player, bool (*ready)(const std::string&)) {
    for (int i = 0; i < kPatience; i++) {
        if (ready(player.world().activeSceneName())) return true;
        player.Wait(1);
    }
    return false;
}

}  // namespace

bool Player::StartLevel(int level) {
    if (!WaitForScene(*this, [](const std::string& s) { return s == "MainUI"; })) return false;
    DataManager& data = *DataManager::Instance;
    data.SetIsFirstPlay(false);
    UIManager::Instance->SetIsFirstPlay(false);
    LevelStart::ResetOperation(level);
    data.curLevelIndex = level;
    CaseTable::SelectDiseaseAndPatient(level, world_.random());
    CaseTable::GeneratePatientInfo(level, world_.random());
    LevelStart::Request request = LevelStart::RequestFor(level, LevelStart::Column::SlotTap);
    if (request.scene.empty()) request.scene = "OperationScence";
    LevelStart::Commit(request);
    bool loaded = WaitForScene(*this, [](const std::string& s) { return s != "MainUI" && s != "Loading"; });
    Wait(3);
    return loaded;
}

}  // namespace playtest
