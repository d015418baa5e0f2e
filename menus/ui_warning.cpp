/*
 * Fills its picture slots from DataManager's list of missing tools, then leaves by one of three
 * buttons. Only Continue goes on to a level: it takes the stored request, or one built for the
 * current level, sets the scene and hands it to LevelStart::Commit.
 */
#include "menus/ui_warning.h"

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "menus/shop_cell.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/sprite.h"

ENGINE_COMPONENT(UIWarning);

void UIWarning::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("crossBtn", crossBtn);
    fields("shopBtn", shopBtn);
    fields("continueBtn", continueBtn);
    fields("unavailableSprite", unavailableSprite);
    fields("grid", grid);
}

void UIWarning::PanelStart() { InitAllButton(); }

void UIWarning::InitAllButton() {
    WireDialogButton(crossBtn, false, [this](ButtonBase* btn) { OnCrossBtnClick(*btn); });
    WireDialogButton(shopBtn, false, [this](ButtonBase* btn) { OnShopBtnClick(*btn); });
    WireDialogButton(continueBtn, false, [this](ButtonBase* btn) { OnContinueBtnClick(*btn); });
    SetUnavailableTool();
}

void UIWarning::SetUnavailableTool() {
    auto missing = DataManager::Instance->CheckShopToolNum();
    for (size_t i = 0; i < unavailableSprite.size() && i < ToolSlots; i++) {
        auto* sprite = unavailableSprite[i].ifAlive();
        if (!sprite) continue;
        // Slot i shows missing tool i: two missing tools light slots 0 and 1 and hide the rest,
        // which is why the grid is laid out again afterwards.
        bool shown = i < missing.size();
        sprite->gameObject().SetActive(shown);
        if (shown) sprite->SetSpriteName(ShopCell::GetSpriteName(missing[i]));
    }
    if (auto* g = grid.ifAlive()) g->Reposition();
}

void UIWarning::OnCrossBtnClick(ButtonBase&) { UIManager::Instance->DisableUIPanel(curPanelType); }

void UIWarning::OnShopBtnClick(ButtonBase&) {
    // The shop is opened first, so at no point in between are both panels closed.
    UIManager::Instance->EnableUIPanel(UIPanelType::Shop);
    UIManager::Instance->DisableUIPanel(curPanelType);
}

// The patient texts are those dealt before the warning opened; the scene is asked for as the result screen asks.
void UIWarning::OnContinueBtnClick(ButtonBase&) {
    // value_or evaluates its argument either way, so RequestFor runs even when a request was
    // stored. start is a copy, and the stored request keeps its own scene.
    auto start =
        request.value_or(LevelStart::RequestFor(DataManager::Instance->curLevelIndex, LevelStart::Column::Replay));
    start.scene = LevelStart::SceneOf(start.level, LevelStart::Column::Replay);
    LevelStart::Commit(start);
}

void UIWarning::SetFlurryInfo() { LevelStart::SetFlurryInfo(DataManager::Instance->curLevelIndex); }
