// Seams to screens that other parts of the game build: the operation screen, the tutorial overlay and the
// battlefield's ambience. Each is a small interface that the owning class implements;
// the menus find it through what the services already know (the registered operation screen, the registry's
// tutorial overlay, a scene object) and skip the call while no implementation is there.
#pragma once

#include <string>

#include "core/data_manager.h"

namespace engine {
class Object;
}

// SEAM: what the result screen asks of the operation screen that opened it. The operation screen implements it
// beside `PlayingScreen`; the result screen reaches it through `PlayingScreen::Current()`.
class FinishedOperation {
public:
    virtual ~FinishedOperation() = default;
    virtual int LoseHealthVal() const = 0;  // the bleeding rate at the end, whole points per second
    virtual void PauseTimer() = 0;
    virtual void OnToolCancelBtnClick() = 0;  // drops the instrument in hand
    virtual void HideExpertPanel() = 0;
    virtual void HideAdvice() = 0;           // the advice overlay's advice, on the levels that have one
    virtual bool InBattlefield() const = 0;  // the operation camera's scene kind is the battlefield hospital

    static FinishedOperation* Current();
};

// SEAM: the tutorial overlay's hints that the menus drive. The overlay implements it beside `TutorialOverlay`;
// the menus reach it through `UIManager::tutorialPanel`.
class TutorialHints {
public:
    virtual ~TutorialHints() = default;
    static constexpr int TutorialLevel_1 = 1;  // the tutorial button of the first training slot
    static constexpr int GestureClick = 0;
    static constexpr int SelectLevelBtn = 0;          // the main table's patient files
    static constexpr int Welcome = 1;                 // the step that greets a first player on the main table
    static constexpr int BagBtn = 14, EquipBtn = 15;  // the shop's bag tab and its first cell's button
    virtual void SetDisplayBtn(int button, engine::Object& obj) = 0;
    virtual void ShowHighLightBtn(int button, int gesture) = 0;
    virtual void HideBackBtn() = 0;
    virtual void HideNurseLabel() = 0;
    virtual void GiveAllBtnBack() = 0;                         // every lifted button back to its own screen and depth
    virtual void SetClickGesture(engine::Object& target) = 0;  // the tapping finger at the target's origin
    virtual void ShowWelcom() = 0;
    virtual void SetStep(int step) = 0;
    virtual void ShowEquipToolTutorial() = 0;  // after the first purchase: to the bag, then equip

    static TutorialHints* Current();
};

// SEAM: the battlefield's ambience on the object "BombLight", which comes with the arrival scenes.
class BattleAmbience {
public:
    virtual ~BattleAmbience() = default;
    virtual void GodRayStop() = 0;
};
