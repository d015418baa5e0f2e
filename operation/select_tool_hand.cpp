// The registry's hand: taking up an instrument or an aid item, the stock it costs and the state of the bar.
#include <algorithm>
#include <string>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/tool_fun_mgr.h"
#include "tools/tool_move.h"

namespace {

using Shop = DataManager::ShopToolType;
constexpr std::string_view kToolFolder = "Tools/";
constexpr std::string_view kHandSaw = "Saw", kScalpel = "Knife", kPowerSaw = "zhuanlun1", kDrill = "Drill";
constexpr size_t kPowerSawSlot = 5, kDrillSlot = 6;

DataManager& Data() { return *DataManager::Instance; }
Shop ShopType(size_t k) { return Shop(int(k) + 1); }

}  // namespace

void SelectTool::PutAwayTool() {
    if (curTool) world().Destroy(*curTool);
    curTool = nullptr;
    toolIndex = -1;
}

// A selection replaces the instrument in hand, even with the same one; an inactive model leaves the hand empty.
void SelectTool::SetToolIndex(int value) {
    if (value < 0 || value >= transform().childCount()) return;
    toolIndex = value;
    if (curTool) world().Destroy(*curTool);
    curTool = nullptr;
    engine::Object* model = toolList.at(size_t(value)).get();
    if (!model->activeInHierarchy()) return;
    if (Data().curLevelIndex >= 0) ChargeStock(value);
    std::string name = model->GetComponent<GenerateToolByName>()->toolName;
    curTool = CreateTool(name);
    if (name != kHandSaw && name != kScalpel) curTool->AddComponent<ToolMove>()->toolCam = toolCam;
    curTool->GetComponent<ToolFunMgr>()->SetEnabled(true);
    AdviceCheck();
}

// A shop consumable costs one item the first time in an operation that it is taken up, unless it is unlimited.
void SelectTool::ChargeStock(int value) {
    auto slot = std::find(toolMap.begin(), toolMap.begin() + ConsumableCount, value);
    if (slot == toolMap.begin() + ConsumableCount) return;
    Shop type = ShopType(size_t(slot - toolMap.begin()));
    DataManager& data = Data();
    if (data.IsToolInfinity(type)) return data.SetToolUsed(type);
    if (data.IsToolUsed(type) || !data.IsToolEquipped(type)) return;
    data.SetToolUsed(type);
    data.SetToolNum(type, -1);
}

engine::Handle<engine::Object> SelectTool::CreateTool(std::string_view toolName) {
    return engine::Templates::Instantiate(std::string(kToolFolder) + std::string(toolName), world());
}

// In advice mode, an instrument other than the advised one opens the deviation warning.
void SelectTool::AdviceCheck() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen || screen->adviceIndex < 0 || size_t(screen->adviceIndex) >= screen->toolAdviceList.size()) return;
    ToolType advised = screen->toolAdviceList[size_t(screen->adviceIndex)];
    const DataManager& data = Data();
    if (curTool->GetComponent<ToolFunMgr>()->curType == advised) {
        if (screen->needAdvice) Platform::Flurry_WastData(data.curLevelIndex, screen->adviceIndex);
        return;
    }
    bool tutorial = data.isShowAEDTutorial || data.isShowExpertTutorial || data.isShowAdrenalineTutorial ||
                    data.isShowSuperStypicTutorial;
    if (screen->needAdvice && !screen->isExpertOperate && !tutorial) {
        UIManager::Instance->EnableUIPanel(UIPanelType::SBConfirm);
    }
}

void SelectTool::GenerateSelectedTool(std::string_view toolName) {
    if (curTool) world().Destroy(*curTool);
    curTool = CreateTool(toolName);
    curTool->AddComponent<ToolMove>()->toolCam = toolCam;
    curTool->GetComponent<ToolFunMgr>()->SetEnabled(true);
}

void SelectTool::UPdateToolEquipState() {
    for (size_t k = 0; k < size_t(ConsumableCount); k++) {
        size_t at = size_t(toolMap[k]);
        if (at < generateList.size()) generateList[at]->UpdateEquipState();
    }
}

// The power saw and the drill need stock; the drill works only inside, the unlimited power saw only outside.
void SelectTool::UpdateToolNum() {
    if (Data().curLevelIndex < 0) return;
    UPdateToolEquipState();
    const DataManager& data = Data();
    bool inside = OperationCamMov::IsIn();
    for (size_t k = 0; k < shopToolNameList.size(); k++) {
        size_t at = size_t(toolMap[k]);
        if (at >= generateList.size()) continue;
        GenerateToolByName& model = *generateList[at];
        Shop type = ShopType(k);
        bool disabled;
        if (data.IsToolInfinity(type)) {
            disabled = model.toolName == kPowerSaw && inside;
        } else {
            bool machine = k == kPowerSawSlot || k == kDrillSlot;
            disabled = (machine && data.GetToolNum(type) <= 0 && !data.IsToolUsed(type)) ||
                       (model.toolName == kDrill && !inside);
        }
        model.SetToolState(!disabled);
    }
}

void SelectTool::SetAEDState(bool active) {
    if (size_t(AEDIndex) < generateList.size()) generateList[size_t(AEDIndex)]->SetToolState(active);
}
