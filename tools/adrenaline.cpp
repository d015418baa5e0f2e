/*
 * Drives one injection from pick-up to clean-up. ToolBegin resets the progress, hands the view to
 * aid_camera and starts the run; ToolFunction then feeds time into Medicine, which clamps and
 * shows the progress, poses the plunger through SetMedicine and calls Complete once the value
 * passes 1. Complete pays out and returns the view; OnDestroy returns it too, which covers a pen
 * put away early.
 */
#include "tools/adrenaline.h"

#include <algorithm>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/widget_collider.h"
#include "tools/aid_camera.h"
#include "tools/tool_move.h"

ENGINE_COMPONENT(Adrenaline);

void Adrenaline::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("operatePos", operatePos);
    fields("medicine", medicine);
    fields("tuijinGo", tuijinGo);
    fields("tuijinStartPos", tuijinStartPos);
    fields("tuijinTargetPos", tuijinTargetPos);
}

void Adrenaline::ToolBegin() {
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->SetMovBackState(false);
    plunger.start = tuijinStartPos = {0, 0, -1};
    plunger.end = tuijinTargetPos = {0, 0, -0.2f};
    injectFinish = false;
    // Needs injectFinish cleared and the plunger's ends set first: Medicine ignores a finished
    // pen, and it poses the plunger between those ends.
    Medicine(0);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (UITutorial* overlay = UITutorial::Instance.ifAlive()) {
        // The lesson's injection runs to its end: it cannot be put away half done.
        if (DataManager::Instance->isShowAdrenalineTutorial && screen && screen->toolCancelBoxCollider)
            screen->toolCancelBoxCollider->SetEnabled(false);
        overlay->HideGesture();
    }
    if (screen) screen->HideBanner();
    aid_camera::TakeOver(aid_camera::ChestPoint(), false);
    PlacePen();
    startInjection = true;
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->LockFinger();
    SetToolMoveEnabled(false);
}

// A quarter up the screen, in the middle, where the tool camera draws it over the chest.
void Adrenaline::PlacePen() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->toolCam) return;
    int height = world().device().screenHeight;
    // h scales with the screen height, so the height nearly cancels out: y is about HeightFactor *
    // (0.5 / HeightShare - 1). A share of 0.4 would give 8.7 * 0.25, about 2.2, at 1000 pixels as
    // at 2000.
    float h = float(height / 2) * ToolMove::HeightShare;
    float y = HeightFactor * (float(height) / 4 - h) / h;
    transform().SetPosition(registry->toolCam->transform().position() + engine::vec3(0, y, Depth));
}

void Adrenaline::ToolFunction() {
    if (startInjection) Medicine(medicineCeof + Plunger::Step(world().time().deltaTime));
}

void Adrenaline::Medicine(float value) {
    if (injectFinish) return;
    value = std::max(value, 0.0f);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && value > ShowBadgeAbove) screen->SetCompletePercentLabel(std::min(value, 1.0f));
    // The stored progress stops at 1, but the test below uses the unclamped value. From 0.99 a
    // step of 0.02 gives 1.01, which poses the plunger at 1 and completes; landing exactly on 1
    // waits for the next step.
    medicineCeof = std::min(value, 1.0f);
    SetMedicine(medicineCeof);
    if (value > 1) Complete();
}

void Adrenaline::SetMedicine(float ceof) {
    if (tuijinGo) plunger.Pose(tuijinGo->transform(), medicine ? &medicine->transform() : nullptr, ceof);
}

void Adrenaline::Complete() {
    startInjection = false;
    OperationCamMov* camera = OperationCamMov::Current();
    DataManager& data = *DataManager::Instance;
    // Not the final lock state: with a screen present, ResetPos below locks the finger again, and
    // GiveBack itself unlocks it only if the restored isIn is false.
    if (camera && data.curLevelIndex >= 0) camera->UnlockFinger();
    aid_camera::PutAway(gameObject());
    SetToolMoveEnabled(true);
    medicineCeof = 1;
    injectFinish = true;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen) screen->SetCurHalth(screen->CurHalth() + Health);
    data.SetHasUsedAdrenaline(true);
    data.SetToolNum(DataManager::ShopToolType::NeedleB, data.isShowAdrenalineTutorial ? 1 : -1);
    if (screen && !data.isShowAdrenalineTutorial) screen->UpdateAidBtnState();
    ResetPos();
    UITutorial::Finish(UITutorial::SelectAdrenaline);
}

void Adrenaline::ResetPos() { aid_camera::GiveBack(gameObject()); }

void Adrenaline::SetToolMoveEnabled(bool enabled) {
    if (auto move = gameObject().GetComponent<ToolMove>()) move->SetEnabled(enabled);
}

void Adrenaline::OnDestroy() {
    aid_camera::AfterAid();
    ResetPos();
}
