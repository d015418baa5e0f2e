/*
 * Start fetches its own object's button through UIPanelFunc and hooks the click to OnBtnClick,
 * which adds one energy through the DataManager singleton.
 */
#include "menus/add_energy.h"

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_panel_func.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(AddEnergy);

void AddEnergy::Start() {
    auto button = UIPanelFunc::InitSingleButton(gameObject());
    button->Init(false, true, true);
    button->OnClick = [this](ButtonBase& btn) { OnBtnClick(btn); };
}

void AddEnergy::OnBtnClick(ButtonBase&) { DataManager::Instance->AddEnergyNum(1); }
