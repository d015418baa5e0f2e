// The level select: sixteen pages of four slots and the training page, swiped one page at a time.
//
// Opening runs the unlock sweep, shows the star total and opens on the training page until "Ex. 2" is won, then on
// the page of the furthest unlocked slot that is no rescue. Three page containers hold the current page and its
// neighbours; the paging component hands them pages again after every swipe. Each slot's picture variant (1 to 3)
// is counted from the level types when the screen wakes.
#pragma once

#include <array>
#include <vector>

#include "core/ui_panel_func.h"
#include "menus/level_cell.h"

class SetScrollViewPos;
namespace engine {
class Grid;
class Label;
class Panel;
class TweenPosition;
}  // namespace engine

class UILevelSelect : public UIPanelFunc {
public:
    static constexpr int SlotCount = 64;
    static constexpr float SwipeDelay = 0.5f;  // swipes wait this long after opening

    void Bind(engine::Fields& fields) override;
    void PanelAwake() override { CalculateSpriteNameIndexList(); }
    void PanelStart() override;
    void InitAllButton() override;
    void OnPanelDepthSet() override;
    void OnDisable() override;

    int CurIndex() const { return curIndex; }
    // Clamped to the training page and the last page; any regular page counts as having seen the swipe.
    void SetCurIndex(int value);
    // Hands the containers pages around the current one: container `index` (0, 1 or 2) gets the current page.
    void SetMainContainer(int index);
    int GetFirstPlayLevelIndex() const;
    void CheckStarNum();
    void CalculateSpriteNameIndexList();
    void CanSetPos();
    void SetFirstPageFingerState(bool isActive);
    // The swipe hint as the snap decides it.
    void SetFingerShown(bool shown);
    int SpriteNameIndex(int slot) const;

    engine::Handle<engine::Panel> scrollView;
    engine::Handle<engine::Grid> levelGrid;
    std::vector<engine::Handle<LevelCell>> levelContainerList;  // three, left to right
    engine::Handle<engine::Object> crossBtn;
    engine::Handle<SetScrollViewPos> setScrollPos;
    engine::Handle<engine::TweenPosition> firstPageFinger;
    engine::Handle<engine::Label> totalStarNumLabel;
    std::array<int, SlotCount> spriteNameIndexList{};
    int curIndex = -1;

private:
    static bool InGame();
};
