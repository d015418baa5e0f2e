/*
 * Lays the paddles on the patient, hands the view and the charge game over to them, and undoes
 * both when they go. ToolBegin sets the pose first because the view is taken over at the resulting
 * position. Disabling ends the game and its sound; destruction returns the view and updates the
 * tool-bar entry.
 */
#include "tools/chu_chan.h"

#include "camera/operation_cam_mov.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "tools/aid_camera.h"

ENGINE_COMPONENT(ChuChan);

void ChuChan::ToolBegin() {
    if (OperationCamMov* camera = OperationCamMov::Current()) camera->SetMovBackState(false);
    SetChuChanPos();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->StartChuChanGame();
    aid_camera::TakeOver(transform().position(), true);
    DataManager& data = *DataManager::Instance;
    if (!data.isShowAEDTutorial) data.usedAED = true;
    UITutorial::Finish(UITutorial::SelectChuChan);
}

// The paddles take their pose on the patient's chest and then lie there on their own.
void ChuChan::SetChuChanPos() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->patientBody) return;
    transform().SetParent(registry->patientBody, false);
    transform().SetLocalPosition(registry->chuChanLocalPos);
    transform().SetLocalEulerAngles(registry->chuChanLocalEuler);
    // The body is a parent only for as long as the stored position and angles must be read in its
    // space.
    transform().SetParent(engine::Handle<engine::Object>(), true);
}

void ChuChan::OnDisable() {
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->StopChuChanGame();
    AudioManager::Stop(AudioManager::AudioType::S_Electric2);
}

void ChuChan::ResetPos() {
    aid_camera::GiveBack(gameObject());
    aid_camera::PutAway(gameObject());
}

void ChuChan::OnDestroy() {
    ResetPos();
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        // A tutorial run does not set `usedAED`, so by itself it leaves the entry available.
        if (DataManager* data = DataManager::Instance.ifAlive()) registry->SetAEDState(!data->usedAED);
    }
    aid_camera::AfterAid();
}
