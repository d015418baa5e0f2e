// What wounds and instruments ask of the expert assistant, whose component comes with the expert's own work.
//
// The expert registers itself when it wakes, as the operation camera does. Until it does (and in operations without
// one) `Current()` is null: nobody is told that a step is done, and no expert counts as working.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class ExpertLink {
public:
    virtual ~ExpertLink() = default;
    // The step in progress is done; without a running step this does nothing.
    virtual void ExpertOptFinish() = 0;
    // The expert is performing steps (it may fill a wound with foreign bodies before the wound starts).
    virtual bool IsWorking() const = 0;

    static ExpertLink* Current() { return owner_.alive() ? current_ : nullptr; }
    static void Register(const engine::Component& owner, ExpertLink& expert) {
        owner_ = engine::AnyHandle(owner.life());
        current_ = &expert;
    }

private:
    static inline engine::AnyHandle owner_;
    static inline ExpertLink* current_ = nullptr;
};
