/*
 * Writes the state of the running game into a JSON object, from the open screens to cash and
 * operation time. AddGameState fetches the managers anew on each call and tests each for null, so
 * it works both in the menus and during an operation.
 */
#include "playtest/game_state.h"

#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "menus/ui_finish.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "playtest/case_names.h"

namespace playtest {
namespace {

using nlohmann::ordered_json;

ordered_json Screens() {
    // Made an array at once, so that no open screen gives [] and not null.
    ordered_json names = ordered_json::array();
    if (UIManager* ui = UIManager::Instance.ifAlive()) {
        for (auto& panel : ui->panelList) {
            if (UIPanelFunc* p = panel.ifAlive()) names.push_back(p->gameObject().name());
        }
    }
    return names;
}

const UIFinish* ResultScreen() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return nullptr;
    for (auto& panel : ui->panelList) {
        // dynamic_cast passes a null pointer through as null, so dead panels are skipped without a
        // test of their own. The first match in list order wins, and the pointer is only borrowed.
        if (auto* finish = dynamic_cast<const UIFinish*>(panel.ifAlive())) return finish;
    }
    return nullptr;
}

ordered_json Tool() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Object* tool = tools ? tools->curTool.ifAlive() : nullptr;
    // A default ordered_json is null, which here means no tool in hand or no tool manager.
    return tool ? ordered_json(tool->name()) : ordered_json();
}

}  // namespace

// Every key is written on each call. A value whose source is absent becomes null, so a reader can
// tell no operation from a health of 0; the flags that need the data manager become false instead.
void AddGameState(engine::World&, ordered_json& state) {
    DataManager* data = DataManager::Instance.ifAlive();
    DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive();
    UIPlaying* playing = UIPlaying::Instance.ifAlive();
    const UIFinish* result = ResultScreen();
    state["screens"] = Screens();
    state["level"] = data ? ordered_json(data->curLevelIndex) : ordered_json();
    state["case"] = disease ? ordered_json(CaseName(disease->curDiseaseType)) : ordered_json();
    state["health"] = playing ? ordered_json(playing->CurHalth()) : ordered_json();
    state["bleeding"] = playing ? ordered_json(playing->LoseHealthVal()) : ordered_json();
    state["inside"] = OperationCamera::IsIn();
    state["keyStep"] = data && data->isKeyStepFinish();
    state["scanDone"] = data && data->finishCTGame;
    state["scanWon"] = data && data->winCTGame;
    state["tool"] = Tool();
    const UITutorial* nurse = UITutorial::Instance.ifAlive();
    // The step is written as its number, so reordering the enum would change what readers see.
    state["lesson"] = nurse ? ordered_json(int(nurse->curTutorialStep)) : ordered_json();
    state["cash"] = data ? ordered_json(data->CashNum()) : ordered_json();
    state["energy"] = data ? ordered_json(data->EnergyNum()) : ordered_json();
    state["won"] = result ? ordered_json(result->IsWin()) : ordered_json();
    state["stars"] = result ? ordered_json(result->starNum) : ordered_json();
    // The cast comes before the division to keep the fraction: 1500 ms gives 1.5.
    state["seconds"] = playing ? ordered_json(double(playing->milliSecFromStart) / 1000) : ordered_json();
}

}  // namespace playtest
