// The operation screen's side of the tool bar, the drawer and the HUD counters. The bar's cells, the drawer and
// the tool-bar models' layout come with the tool bar; what the rest of the operation already relies on is here.
#include <cmath>

#include "core/data_manager.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/ui/label.h"

void UIPlaying::SetSelectedToolName(std::string name) {
    // The selected-tool box shows this sprite once the tool bar builds the box.
    selectedToolName_ = std::move(name);
}

// Puts the instrument in hand away.
void UIPlaying::OnToolCancelBtnClick() {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) registry->PutAwayTool();
    SetSelectedToolName("nothing");
}

// The bar's cell at `index` becomes usable again once the tool bar builds its cells.
void UIPlaying::EnableSelectToolBtn(int) {}

// A greyed cell cannot hold the instrument in hand.
void UIPlaying::DisableSelectToolBtn(int index) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->ToolIndex() == index) OnToolCancelBtnClick();
}

// The tool bar places its 3D models beside its grid here.
void UIPlaying::PlaceToolModels() {}

// The drawer closes itself here (UIPlayingArrow::HideToolAuto) once the tool bar has one.
void UIPlaying::HideDrawer() {}

// The energy clock, the bar's layout routine and the stomach's target area start with the tool bar and the
// target lines; the taken mask of the shop tools is the operation's own.
void UIPlaying::StartToolBar() { DataManager::Instance->ResetShopToolUsedState(); }

// Cash and energy count up from their old values by a fixed share a frame.
void UIPlaying::CountUpCash() {
    const DataManager& data = *DataManager::Instance;
    if (isCashChange) {
        cashCeof = std::min(cashCeof + CounterStep, 1.0f);
        isCashChange = cashCeof < 1;
        if (cashNum) cashNum->SetText(std::to_string(int(std::lerp(startCash, float(data.CashNum()), cashCeof))));
    }
    if (isEnergyChange) {
        energyCeof = std::min(energyCeof + CounterStep, 1.0f);
        isEnergyChange = energyCeof < 1;
        int shown = int(std::lerp(startEnergy, float(data.EnergyNum()), energyCeof));
        if (energyNumLabel)
            energyNumLabel->SetText(std::to_string(shown) + "/" + std::to_string(DataManager::MaxEnergyNum));
    }
}
