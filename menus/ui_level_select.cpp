/*
 * Chooses the page to open on and deals pages to three reused containers, of which one holds the
 * current page. curIndex is the shared state: SetCurIndex clamps it, SetMainContainer derives the
 * neighbouring pages from it, and OnDisable stores it. PanelStart must set it before dealing
 * pages, and hands this screen to the paging component, which stays locked until CanSetPos runs.
 */
#include "menus/ui_level_select.h"

#include <algorithm>

#include "core/button_base.h"
#include "core/data_manager.h"
#include "core/game_store.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "menus/set_scroll_view_pos.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/tween.h"

ENGINE_COMPONENT(UILevelSelect);

namespace {

bool Unlocked(int level) { return GameStore::Current().Has(key_family::Unlock(level)); }

}  // namespace

void UILevelSelect::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("scrollView", scrollView);
    fields("levelGrid", levelGrid);
    fields("levelContainerList", levelContainerList);
    fields("crossBtn", crossBtn);
    fields("setScrollPos", setScrollPos);
    fields("firstPageFinger", firstPageFinger);
    fields("totalStarNumLabel", totalStarNumLabel);
}

// Drawn on its own, without the game's services, the screen keeps its template's look.
bool UILevelSelect::InGame() { return bool(DataManager::Instance); }

void UILevelSelect::PanelStart() {
    if (!InGame()) return;
    // The sweep comes first, so slots it unlocks count when the opening page is chosen below.
    CheckStarNum();
    if (auto* label = totalStarNumLabel.ifAlive())
        label->SetText(":" + std::to_string(DataManager::Instance->TotalStarNum()));
    SetFingerShown(false);
    // Four slots to a page: slot 9 lies on page 9 / 4 = 2.
    SetCurIndex(Unlocked(0) ? GetFirstPlayLevelIndex() / 4 : LevelCell::TrainingPage);
    // The two end pages take the outer containers because they have a neighbour on one side only;
    // other pages sit in the middle.
    int container = curIndex == LevelCell::TrainingPage ? 0 : curIndex == LevelCell::LastPage ? 2 : 1;
    SetMainContainer(container);
    if (auto* paging = setScrollPos.ifAlive()) {
        paging->levelSelect = this;
        paging->SetScrollPanelPos(container);
    }
    InitAllButton();
    Invoke([this] { CanSetPos(); }, SwipeDelay);
}

void UILevelSelect::InitAllButton() {
    auto* cross = crossBtn.ifAlive();
    if (!cross) return;
    auto button = InitSingleButton(*cross);
    button->Init(false, true, true);
    button->OnClick = [this](ButtonBase&) { OnEscapeKeyBtnClick(); };
}

void UILevelSelect::OnPanelDepthSet() {
    // One above the dialog's own panel, so the list draws over its background; it has to follow
    // whenever the dialog's depth changes.
    if (auto* panel = scrollView.ifAlive()) panel->SetDepth(Depth() + 1);
}

void UILevelSelect::OnDisable() {
    if (!InGame()) return;
    GameStore store = GameStore::Current();
    store.SetInt(Key::LevelCurIndex, curIndex);
}

void UILevelSelect::SetCurIndex(int value) {
    curIndex = std::clamp(value, int(LevelCell::TrainingPage), int(LevelCell::LastPage));
    if (curIndex >= 0) DataManager::Instance->SetHasShowChangePageTutorial(true);
}

// With page 5 current, index 1 deals 4, 5 and 6. Index 0 leaves the right container as it was and
// index 2 the left one, and a container that is absent is skipped.
void UILevelSelect::SetMainContainer(int index) {
    auto give = [this](size_t container, int page) {
        if (container < levelContainerList.size() && levelContainerList[container]) {
            levelContainerList[container]->SetIndex(page);
        }
    };
    int p = curIndex;
    if (index == 0) {
        give(0, p);
        give(1, p + 1);
    } else if (index == 1) {
        give(0, p - 1);
        give(1, p);
        give(2, p + 1);
    } else if (index == 2) {
        give(1, p - 1);
        give(2, p);
    }
}

// The furthest unlocked slot that is no rescue; slot 1 when none is.
int UILevelSelect::GetFirstPlayLevelIndex() const {
    // Searches from the last slot down, so the first hit is the furthest; locked slots below it do
    // not matter.
    for (int slot = SlotCount - 1; slot >= 0; slot--) {
        if (!CaseTable::IsBattlefield(slot) && Unlocked(slot)) return slot;
    }
    return 1;
}

void UILevelSelect::CheckStarNum() { LevelStart::UnlockSweep(); }

// Rescues cycle 1, 2, 3 by their row of twelve; the others count up within their level type.
void UILevelSelect::CalculateSpriteNameIndexList() {
    if (!InGame()) return;
    std::array<int, 4> seen{};
    for (int i = 0; i < SlotCount; i++) {
        if (CaseTable::IsBattlefield(i)) {
            // Slots 3, 7 and 11 get 1, 2 and 3, and slot 15 starts again: 3 - 1 * 3 + 1 = 1.
            spriteNameIndexList[size_t(i)] = i / 4 - (i / 12) * 3 + 1;
            continue;
        }
        int type = CaseTable::LevelType(i);
        // Each of the types 0 to 3 has its own running count; any other type counts as 0 and so
        // gets variant 1.
        int n = type >= 0 && type < 4 ? seen[size_t(type)]++ : 0;
        // Type 1 alternates between two variants, the others go through three.
        spriteNameIndexList[size_t(i)] = type == 1 ? n % 2 + 1 : n % 3 + 1;
    }
}

int UILevelSelect::SpriteNameIndex(int slot) const {
    // A slot out of range gets variant 1 instead of reading past the array.
    return slot >= 0 && slot < SlotCount ? spriteNameIndexList[size_t(slot)] : 1;
}

void UILevelSelect::CanSetPos() {
    if (auto* paging = setScrollPos.ifAlive()) paging->canSetPos = true;
}

void UILevelSelect::SetFingerShown(bool shown) {
    if (auto* finger = firstPageFinger.ifAlive()) finger->gameObject().SetActive(shown);
}

// The hint as a looping slide from right to left; nothing in the game asks for it, the snap decides it instead.
void UILevelSelect::SetFirstPageFingerState(bool isActive) {
    auto* finger = firstPageFinger.ifAlive();
    if (!finger) return;
    // Once a regular page has been current the tutorial flag is set, and the hint stays hidden
    // whatever is asked.
    if (DataManager::Instance->HasShowChangePageTutorial() || !isActive) return SetFingerShown(false);
    SetFingerShown(true);
    finger->from = {150, -200, 0};
    finger->to = {80, -200, 0};
    finger->duration = 1;
    finger->style = engine::TweenStyle::Loop;
    // Rewinds after the new ends are set, so the loop starts from the right-hand position even if
    // the tween had run before.
    finger->ResetToBeginning();
    finger->PlayForward();
}
