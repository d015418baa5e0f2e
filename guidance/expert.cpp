/*
 * Runs one use of the expert as a small state machine over a few flags and a fade counter.
 * ToolBegin accepts the use, copies the level's step list and resets the flags; Update then
 * advances ToolSelfFunction, which darkens the screen, chooses the step and moves the camera at
 * full black, clears the screen and only then drives the step. A use closes through EndUse,
 * reached from ExpertOptFinish when the step's action has happened, or directly when no step could
 * be chosen.
 */
#include "guidance/expert.h"

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "guidance/expert_steps.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"

namespace {

constexpr int ExpertTutorialLevel = 4;
constexpr int LastRecentringLevel = 2;  // levels that glide the camera back over the target line
constexpr float FadeFloor = 0.01f;

DataManager& Data() { return *DataManager::Instance; }

void ShowPanel(bool shown) {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && screen->expertPanel) screen->expertPanel->SetActiveRecursively(shown);
}

}  // namespace

void Expert::Awake() { Register(*this, *this); }

void Expert::Update() {
    // A step that ended since the last update is destroyed here, when none of its own code is
    // running any more.
    endedStep_.reset();
    if (isBegin && !isFinish) ToolSelfFunction();
}

void Expert::ToolBegin() {
    if (IsWorking()) return;  // one step at a time
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    DataManager& data = Data();
    // The whole list is copied for each use. Finished steps are never removed from it; they are
    // skipped because the scene says they are done.
    stepList = data.expertStepDict[data.curLevelIndex];
    // Nothing left to do costs nothing: the button goes grey and the use ends here.
    if (!AnyStepLeft()) {
        if (screen) {
            screen->SetAidBtnState(UIPlaying::AidType::Null);
            screen->DisableExpertBtn();
        }
        return;
    }
    ShowPanel(true);
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->LockFinger();
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->cureWoundContainer) {
        engine::Transform& healed = registry->cureWoundContainer->transform();
        // Counting down keeps the remaining indices valid even if a destroyed child leaves the
        // list at once.
        for (int i = healed.childCount() - 1; i >= 0; i--) world().Destroy(*healed.GetChild(i));
    }
    if (screen) {
        screen->isUsingExpert = screen->isExpertOperate = true;
        auto group = screen->toolCancelBtn ? screen->toolCancelBtn->transform().parent() : nullptr;
        if (group && group->transform().parent().get() == &gameObject()) group->SetActiveRecursively(false);
    }
    // This line and the level check below read isShowExpertTutorial, so it may be cleared only
    // after both.
    data.SetToolNum(DataManager::ShopToolType::Expert, data.isShowExpertTutorial ? 1 : -1);
    if (screen) screen->UpdateAidBtnState();
    if (data.curLevelIndex == ExpertTutorialLevel && data.isShowExpertTutorial) {
        if (screen) screen->SingleStartTimer();
        data.SetHasShowExpertTutorial(true);
    }
    UITutorial::ExpertBegan();
    data.isShowExpertTutorial = false;
    ceof = 0;
    isEnd = step2 = isFinish = false;
    isBegin = true;
}

// Makes a throwaway step per entry just to ask whether it is done; _Start is not called, so
// nothing is begun.
bool Expert::AnyStepLeft() {
    for (int type : stepList) {
        auto step = GenerateExpertByType(type);
        if (step && !step->IsDone()) return true;
    }
    return false;
}

// The counter runs from 0 to 1 while darkening and from 1 to 2 while clearing. At 0.5 alpha is
// 0.01 + 0.99 * 0.5 = 0.505, and at 1.5 it is 0.505 again on the way down.
void Expert::ToolSelfFunction() {
    ceof += FadeSpeed * world().time().deltaTime;
    float alpha;
    if (!step2) {
        if (ceof > 1) {
            // Clamping makes alpha exactly 1 in the frame in which the camera jumps, so the cut is
            // hidden.
            ceof = 1;
            step2 = true;
            expertBase = GenerateExpertStep();
            if (expertBase) expertBase->SetCameraPos();
        }
        alpha = FadeFloor + (1 - FadeFloor) * ceof;
    } else {
        if (ceof > 2) {
            ceof = 2;
            isEnd = true;
        }
        alpha = 1 + (FadeFloor - 1) * (ceof - 1);
    }
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && screen->backButton) screen->backButton->SetColor({col.r, col.g, col.b, alpha});
    if (!isEnd || isFinish) return;
    // The scene changed under the fade (the step was done by hand meanwhile): the use ends without waiting.
    if (!expertBase) return EndUse();
    expertBase->_Update();
}

std::unique_ptr<ExpertBase> Expert::GenerateExpertStep() {
    for (size_t i = 0; i < stepList.size(); i++) {
        auto step = GenerateExpertByType(stepList[i]);
        if (!step || step->IsDone()) continue;
        // This goes by place in the list: of three entries only the one at index 2 counts as last,
        // even if the later ones are already done. In that case the next ToolBegin finds nothing
        // left and disables the button.
        isLastStep = i + 1 == stepList.size();
        // The step is not yet stored in expertBase here, so an ExpertOptFinish called from inside
        // _Start returns at its guard.
        step->_Start();
        return step;
    }
    return nullptr;
}

std::unique_ptr<ExpertBase> Expert::GenerateExpertByType(int type) {
    switch (ExpertType(type)) {
        case ExpertType::DrawBodyWound: return std::make_unique<DrawBodyWound>(*this);
        case ExpertType::Suture: return std::make_unique<SutureWound>(*this);
        case ExpertType::Amputation: return std::make_unique<Amputation>(*this);
        case ExpertType::BreakBone: return std::make_unique<FlyBone>(*this);
        case ExpertType::CutOrgan: return std::make_unique<CutOrgan>(*this);
        case ExpertType::ThrowOrgan: return std::make_unique<ThrowOrgan>(*this);
        case ExpertType::DropOrgan: return std::make_unique<DropOrgan>(*this);
        case ExpertType::DrawInsideWound: return std::make_unique<DrawInsideWound>(*this);
        case ExpertType::SutureInsideWound: return std::make_unique<SutureInsideWound>(*this);
    }
    // A number without a case gives null, which callers pass over like a finished step.
    return nullptr;
}

void Expert::ExpertOptFinish() {
    // Game events also arrive when no step is active, or a second time for the same one; both are
    // ignored.
    if (!expertBase || isFinish) return;
    OperationCamMov* camera = OperationCamMov::Current();
    if (camera && !camera->isIn && Data().curLevelIndex <= LastRecentringLevel) camera->SetMovBackState(true);
    // Set before OptFinish runs, so a finishing event raised from inside it can't end the use
    // twice.
    isFinish = true;
    // The step may end from inside its own frame: it is dropped only once it has returned.
    std::unique_ptr<ExpertBase> step = std::move(expertBase);
    step->OptFinish();
    EndUse();
    if (isLastStep) {
        if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->DisableExpertBtn();
    }
    endedStep_ = std::move(step);
}

void Expert::EndUse() {
    isFinish = true;
    expertBase.reset();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        screen->OnToolCancelBtnClick();
        screen->SetAidBtnState(UIPlaying::AidType::Null);
        screen->isExpertOperate = false;
        if (screen->backButton) screen->backButton->SetColor({col.r, col.g, col.b, 0});
    }
    ShowPanel(false);
}
