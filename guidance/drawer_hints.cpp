// The drawer's hints in the training operations: while a step wants an instrument that is not in hand, a finger
// drags the handle open, and an opened drawer leaves only the wanted cell usable with a finger tapping it.
#include <algorithm>
#include <cmath>

#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/generate_tool_by_name.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "operation/ui_playing_arrow.h"
#include "platform/scene/object.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"

namespace {

constexpr float kDragDistance = 80;

// How far the strip must scroll for a cell to show whole above the clip window's soft lower edge.
float StripScroll(const UIPlaying& screen, const engine::Panel& panel, int cell, float atLeast) {
    const engine::Grid* grid = screen.toolGrid.ifAlive();
    if (!grid) return atLeast;
    float cellBottom = grid->transform().localPosition().y - grid->cellHeight * (float(cell) + 0.5f);
    engine::vec4 clip = panel.baseClipRegion;
    float clipBottom = clip.y - clip.w / 2 + panel.clipSoftness.y;
    return std::max(atLeast, std::ceil(clipBottom - cellBottom));
}

}  // namespace

// The panel moves up by what it scrolls and the clip offset the other way, so the clip window stays over the drawer
// and the lower cells come into it.
void UITutorial::ScrollStripTo(int cell, float atLeast) {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen || !screen->scrollView) return;
    auto panel = screen->scrollView->gameObject().GetComponent<engine::Panel>();
    if (!panel) return;
    float scroll = StripScroll(*screen, *panel, cell, atLeast);
    engine::vec3 at = panel->transform().localPosition();
    panel->transform().SetLocalPosition({at.x, scroll, at.z});
    panel->clipOffset = {0, -scroll};
}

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
        case SelectChuChan: break;
        default: return -1;
    }
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (curTutorialStep == SelectChuChan) cell = registry ? registry->AEDIndex : -1;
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
    // The defibrillator lies far down the strip: it scrolls to it and holds there, and the tutorial's end gives
    // the instruments back the states that its start saved.
    if (overlay->curTutorialStep == SelectChuChan) {
        ScrollStripTo(cell, 0);
        if (screen->scrollView) screen->scrollView->SetEnabled(false);
    }
    for (auto& tool : registry->generateList) {
        if (tool) tool->SetToolState(false);
    }
    if (auto& wanted = registry->generateList[size_t(cell)]) wanted->SetToolState(true);
    if (size_t(cell) < screen->btnSpriteList.size() && screen->btnSpriteList[size_t(cell)])
        overlay->SetClickGesture(engine::vec3(0), &screen->btnSpriteList[size_t(cell)]->gameObject());
}
