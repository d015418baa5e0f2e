/*
 * Spends the bag the moment it is taken up: ToolBegin changes health and stock, while OnDestroy
 * settles the tutorial, whose flag ToolBegin only reads.
 */
#include "tools/blood_bag.h"

#include "core/data_manager.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "tools/aid_camera.h"
#include "tools/tool_move.h"

ENGINE_COMPONENT(BloodBag);

void BloodBag::ToolBegin() {
    if (auto move = gameObject().GetComponent<ToolMove>()) move->SetEnabled(false);
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    DataManager& data = *DataManager::Instance;
    if (screen) screen->SetCurHalth(screen->CurHalth() + Health);
    // The tutorial's bag leaves the stock alone, so the 1 added in OnDestroy is a net gain.
    if (!data.isShowBloodBagTutorial) data.SetToolNum(DataManager::ShopToolType::BloodBag, -1);
    if (!screen) return;
    screen->ShowHpSliderAnimation();
    screen->UpdateAidBtnState();
    aid_camera::PutAway(gameObject());
}

void BloodBag::OnDestroy() {
    DataManager* data = DataManager::Instance.ifAlive();
    // Clearing the flag in this branch keeps the gift to one: the next bag finds it false and is
    // paid for.
    if (data && data->isShowBloodBagTutorial) {
        data->SetHasShowBloodBagTutorial(true);
        data->SetToolNum(DataManager::ShopToolType::BloodBag, 1);
        data->isShowBloodBagTutorial = false;
        if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->UpdateAidBtnState();
    }
    aid_camera::AfterAid();
}
