/*
 * Moves one organ object between two states: parked far away with gravity off, and falling with
 * gravity on. ToolFunction parks it on a single touch and, at a permitted lift, hands a point on
 * the finger's ray to Drop. That permission is lastCanToolUsed, which ToolSelfFunction copies from
 * the playing screen. Setting force makes ToolSelfFunction take the touchless path instead, which
 * ends in the same Drop.
 */
#include "tools/heart_tool.h"

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/training_hint.h"

ENGINE_COMPONENT(HeartTool);

namespace {
// A turn of 270 degrees about x carries forward (0, 0, 1) to (0, 1, 0).
constexpr engine::vec3 kForwardUp{270, 0, 0};
}

void HeartTool::Bind(engine::Fields& fields) {
    ToolInterface::Bind(fields);
    fields("heartGO", heartGO);
    fields("lastCanToolUsed", lastCanToolUsed);
    fields("force", force);
}

// The organ is let go by dropping it, not put away: the cancel button leaves until another instrument is taken.
void HeartTool::ToolBegin() {
    lastCanToolUsed = false;
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (screen && screen->toolCancelBtn) {
        if (auto group = screen->toolCancelBtn->transform().parent()) group->SetActive(false);
    }
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && DataManager::Instance->curLevelIndex < 0) training_hint::TapOver(registry->heartOriPos);
}

void HeartTool::ToolFunction() {
    const engine::Input& input = world().input();
    engine::Camera* camera = engine::Camera::main();
    // A second finger stops everything here, so a lift in that frame drops nothing.
    if (input.touchCount() != 1 || !heartGO || !camera) return;
    const engine::Touch& touch = input.GetTouch(0);
    auto body = heartGO->GetComponent<engine::Rigidbody>();
    // A lift without permission falls through to the parking below, and the organ stays held.
    if (engine::Ends(touch.phase) && lastCanToolUsed) {
        transform().SetPosition(ParkedPos);
        engine::Ray ray = camera->ScreenPointToRay(touch.position);
        Drop(ray.GetPoint(OperationCamMov::IsIn() ? DropInside : DropOutside));
        return;
    }
    heartGO->transform().SetPosition(ParkedPos);
    if (body) body->useGravity = false;
}

// The organ falls from where it appears, its forward axis up as the body's organs lie.
void HeartTool::Drop(engine::vec3 position) {
    heartGO->transform().SetPosition(position);
    heartGO->transform().SetRotation(engine::Euler(kForwardUp));
    if (auto body = heartGO->GetComponent<engine::Rigidbody>()) {
        // Speed left from an earlier fall would otherwise carry into this one.
        body->velocity = engine::vec3(0);
        body->useGravity = true;
    }
}

void HeartTool::ToolSelfFunction() {
    // Returns before the permission and the scales are refreshed.
    if (force) return ForcedDrop();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) lastCanToolUsed = screen->CanToolUsed;
    if (!OperationCamMov::Current() || !heartGO) return;
    heartGO->transform().SetLocalScale(engine::vec3(OperationCamMov::IsIn() ? 1 : ScaleOutside));
    transform().SetLocalScale(engine::vec3(1));
}

// In front of the camera, a little lower for the kidneys, and free of the carrier for good.
void HeartTool::ForcedDrop() {
    // Cleared before the check below, so a request without organ or camera is used up, not
    // retried.
    force = false;
    engine::Camera* camera = engine::Camera::main();
    if (!heartGO || !camera) return;
    engine::Transform& eye = camera->transform();
    engine::vec3 at = eye.position() + eye.forward() * DropInside;
    auto disease = DiseaseMgr::Instance->curDiseaseType;
    if (disease == DiseaseMgr::DiseaseType::KidneyLeft_Change || disease == DiseaseMgr::DiseaseType::KidneyRight_Change)
        at += KidneyDropShift;
    Drop(at);
    // Once detached, the organ no longer follows the carrier's moves.
    heartGO->transform().SetParent(nullptr);
}
