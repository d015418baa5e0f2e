// The drawer's hints in the training operations: while a step wants an instrument that is not in hand, a finger
// drags the handle open, and an opened drawer leaves only the wanted cell usable with a finger tapping it.
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"

namespace {

constexpr float kDragDistance = 80;

}  // namespace

// The cell of the instrument that the step asks for, when it is not in hand; -1 otherwise.
int UITutorial::WantedCell() const {
    int cell = -1;
    switch (curTutorialStep) {
        case SelectTweezers:
        case SelectHammer: cell = 0; break;
        case SelectSyrine:
        case SelectLazer: cell = 1; break;
        case SelectKnife:
        case SelectSpray: cell = 2; break;
        case SelectRetractor:
        case SelectHeart: cell = 3; break;
        case SelectNeedle: cell = 4; break;
        case SelectBandage: cell = 5; break;
        default: return -1;
    }
    SelectTool* registry = SelectTool::Instance.ifAlive();
    return registry && registry->ToolIndex() != cell ? cell : -1;
}

void UITutorial::DrawerStepCheck(UIPlayingArrow& drawer) {
    UITutorial* overlay = Instance.ifAlive();
    if (!overlay || overlay->curTutorialStep == overlay->oldDrawerStep_) return;
    const DataManager& data = *DataManager::Instance;
    if (data.curLevelIndex >= 0 && data.HasShowChuChanTutorial() && data.HasShowAdrenalineTutorial()) return;
    if (overlay->WantedCell() >= 0)
        overlay->SetRightDragGesture(engine::vec3(0), {1, 0, 0}, &drawer.gameObject(), kDragDistance);
    overlay->oldDrawerStep_ = overlay->curTutorialStep;
}

void UITutorial::OnDrawerSlideEnd(UIPlayingArrow& drawer) {
    UITutorial* overlay = Instance.ifAlive();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!overlay || !screen || !registry) return;
    int cell = overlay->WantedCell();
    if (!drawer.isOpen) {
        if (cell >= 0)
            return overlay->SetRightDragGesture(engine::vec3(0), {1, 0, 0}, &drawer.gameObject(), kDragDistance);
        if (!registry->curTool) overlay->HideGesture();
        return;
    }
    if (cell < 0 || size_t(cell) >= registry->generateList.size()) return;
    for (auto& tool : registry->generateList) {
        if (tool) tool->SetToolState(false);
    }
    if (auto& wanted = registry->generateList[size_t(cell)]) wanted->SetToolState(true);
    if (size_t(cell) < screen->btnSpriteList.size() && screen->btnSpriteList[size_t(cell)])
        overlay->SetClickGesture(engine::vec3(0), &screen->btnSpriteList[size_t(cell)]->gameObject());
}
