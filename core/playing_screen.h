// What the long-lived services ask of the operation screen, which belongs to the operation scenes.
//
// The operation screen registers itself when it wakes; once its object is destroyed it counts as absent, so the
// services test `Current()` and skip their calls outside of an operation.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class PlayingScreen {
public:
    virtual ~PlayingScreen() = default;
    // Restarts the operation clock and the drain (a dialog that paused them has closed).
    virtual void StartTimer() = 0;
    // The key step is done: the signature opens, the step advice hides, the aid buttons refresh.
    virtual void OnKeyStepFinish() = 0;
    // The old organ is out: the expert is no longer in use and the step advice hides.
    virtual void OnCanDropNewOrgan() = 0;
    virtual void RefreshAidButtons() = 0;
    // Stops the operation clock and the drain while a dialog that the player opened is over the operation.
    virtual void PauseTimer() = 0;
    // Puts the instrument in hand away.
    virtual void OnToolCancelBtnClick() = 0;

    static PlayingScreen* Current() { return owner_.alive() ? current_ : nullptr; }
    static void Register(const engine::Component& owner, PlayingScreen& screen) {
        owner_ = engine::AnyHandle(owner.life());
        current_ = &screen;
    }

private:
    static inline engine::AnyHandle owner_;
    static inline PlayingScreen* current_ = nullptr;
};
