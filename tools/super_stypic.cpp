/*
 * Does the whole of the aid's work in one begin call: it quiets the screen, settles the item count
 * and the tutorial, then starts the bleeding animation and has the object put away. The destroy
 * step later gives the camera its glide back.
 */
#include "tools/super_stypic.h"

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "tools/aid_camera.h"
#include "tools/tool_move.h"

ENGINE_COMPONENT(SuperStypic);

void SuperStypic::ToolBegin() {
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->SetMovBackState(false);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    DataManager& data = *DataManager::Instance;
    if (screen) {
        screen->HideBanner();
        screen->canMovCam = false;
        screen->SinglePauseBleeding();
        screen->SetLoseHealthVal(0);
    }
    // The tutorial flag has to be read before the next line clears it: set, it adds 1 item; clear,
    // it takes 1.
    data.SetToolNum(DataManager::ShopToolType::SuperStyptic, data.isShowSuperStypicTutorial ? 1 : -1);
    data.isShowSuperStypicTutorial = false;
    data.SetHasShowSuperStypicTutorial(true);
    UITutorial::Finish(UITutorial::SuperStypicSelect);
    if (auto move = gameObject().GetComponent<ToolMove>()) move->SetEnabled(false);
    if (!screen) return;
    screen->ShowBleedingAnimaiton();
    screen->UpdateAidBtnState();
    // Comes last in the begin; the driver checks for an object under destruction as soon as this
    // returns.
    aid_camera::PutAway(gameObject());
}

// The camera's glide back over the target line, switched off while the styptic acted, works again.
void SuperStypic::OnDestroy() {
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->SetMovBackState(true);
    aid_camera::AfterAid();
}
