/*
 * Moves the operation camera over the chest and back for an aid in hand. TakeOver and GiveBack are
 * a pair that share the saved pose kept in UIPlaying, so a second TakeOver before GiveBack would
 * overwrite that pose with the chest view. AfterAid is the separate step that restarts the drain,
 * and PutAway empties the hand only for the object it is given.
 */
#include "tools/aid_camera.h"

#include "camera/operation_cam_mov.h"
#include "core/ui_manager.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_collider.h"

namespace aid_camera {
namespace {

bool ArrivalScene() {
    auto scene = OperationCamMov::CurrentScence();
    return scene == OperationCamMov::ScenceName::Ambulance || scene == OperationCamMov::ScenceName::BattlefiledHospital;
}

// Sets or clears bit 27 (0x08000000) and leaves the other layers alone: a mask of 1 becomes
// 0x08000001 when shown and 1 again when hidden. Outside the two arrival scenes the mask is not
// touched.
void ShowOutsideLayer(bool shown) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    engine::Camera* camera = registry ? registry->mainCamera.ifAlive() : nullptr;
    if (!camera || !ArrivalScene()) return;
    int32_t bit = int32_t(1u << OutsideOnlyLayer);
    camera->cullingMask = shown ? camera->cullingMask | bit : camera->cullingMask & ~bit;
}

void SetCollider(engine::Handle<engine::WidgetCollider> collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

void SetCollider(engine::Handle<engine::Object> obj, bool enabled) {
    if (obj) SetCollider(obj->GetComponent<engine::WidgetCollider>(), enabled);
}

}  // namespace

// Without a patient this is the world origin, and TakeOver would then place the camera above that.
engine::vec3 ChestPoint() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->patientBody) return engine::vec3(0);
    return registry->patientBody->transform().TransformPoint(registry->chuChanLocalPos);
}

void TakeOver(engine::vec3 chestPoint, bool localAngles) {
    OperationCamMov* camera = OperationCamMov::Current();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (camera) camera->SetMovBackState(false);
    if (camera && screen) {
        // Saved before the rig moves below; GiveBack has no other source for the pose.
        screen->oriCamPos = camera->transform().position();
        screen->oriCamEuler = camera->transform().eulerAngles();
        screen->oriCamPosState = camera->isIn;
    }
    if (screen) {
        screen->canMovCam = false;
        screen->SinglePauseBleeding();
        SetCollider(screen->arrowBoxCollider, false);
    }
    if (!camera) return;
    camera->LockFinger();
    engine::Transform& rig = camera->transform();
    rig.SetPosition(chestPoint + engine::vec3(0, ChestHeight, 0));
    if (localAngles) {
        rig.SetLocalEulerAngles(ChestAngles);
    } else {
        rig.SetEulerAngles(ChestAngles);
    }
    // The patient's head points up the screen whichever way the patient lies.
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->patientBody) {
        // Rolling about the rig's own z axis keeps the view straight down and only turns the
        // picture: by 0 when the two up vectors agree, by 180 when they are opposed.
        float turn = engine::Angle(rig.up(), registry->patientBody->transform().up());
        rig.Rotate({0, 0, turn});
    }
    if (camera->maskGo) camera->maskGo->SetActive(false);
    ShowOutsideLayer(true);
}

void GiveBack(const engine::Object& item) {
    OperationCamMov* camera = OperationCamMov::Current();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (camera) camera->SetMovBackState(true);
    if (!screen) return;
    if (camera) {
        camera->LockFinger();
        // isIn is restored first because the choices below, mask or unlocked finger and the camera
        // button, depend on it.
        camera->isIn = screen->oriCamPosState;
        camera->transform().SetPosition(screen->oriCamPos);
        camera->transform().SetEulerAngles(screen->oriCamEuler);
    }
    SetCollider(screen->shopBtn, true);
    if (camera && camera->isIn) {
        camera->SetMaskAvalaible();
    } else if (camera) {
        camera->UnlockFinger();
    }
    SetCollider(screen->arrowBoxCollider, true);
    // Outside, the button keeps whatever state it had, so that an opened wound's way in stays open.
    if (camera && camera->isIn) screen->EnableCamMovBtn();
    ShowOutsideLayer(false);
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui || ui->PanelNum() == 0) screen->StartTimer();
    if (screen->scrollView) screen->scrollView->SetEnabled(true);
    PutAway(item);
    screen->UpdateAidBtnState();
}

// Complements GiveBack, which does not itself set canMovCam or call SingleStartBleeding to undo
// what TakeOver did.
void AfterAid() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!screen) return;
    screen->canMovCam = true;
    screen->SingleStartBleeding();
    SetCollider(screen->arrowBoxCollider, true);
}

void PutAway(const engine::Object& item) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // Compared by address, so a different tool picked up since stays in hand.
    if (screen && registry && registry->curTool.ifAlive() == &item) screen->OnToolCancelBtnClick();
}

}  // namespace aid_camera
