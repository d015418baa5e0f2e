// The warning about used-up equipped tools, opened by a level start whose equipped consumables have no stock.
//
// It shows a picture of each such tool (up to five). Cross closes it; Shop opens the shop and closes it; Continue
// starts the level that was asked for without the tools: it counts the operation and takes one energy, but takes
// no stock and tests no energy again.
#pragma once

#include <optional>
#include <vector>

#include "core/ui_panel_func.h"
#include "menus/level_start.h"

class ButtonBase;
namespace engine {
class Grid;
class Sprite;
}  // namespace engine

class UIWarning : public UIPanelFunc {
public:
    static constexpr size_t ToolSlots = 5;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void InitAllButton() override;
    void SetUnavailableTool();
    void OnCrossBtnClick(ButtonBase& btn);
    void OnShopBtnClick(ButtonBase& btn);
    void OnContinueBtnClick(ButtonBase& btn);
    void SetFlurryInfo();

    engine::Handle<engine::Object> crossBtn, shopBtn, continueBtn;
    std::vector<engine::Handle<engine::Sprite>> unavailableSprite;
    engine::Handle<engine::Grid> grid;
    // The start that opened the warning; without one, the current level by the replay column.
    std::optional<LevelStart::Request> request;
};
