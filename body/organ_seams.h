// What the organs ask of the parts of an operation that come with the bleeding sources and the expert assistant.
//
// Each is an interface that its component implements and registers when it wakes, as the operation camera does;
// until one exists, `Current()` is null and the organs skip the call: no source starts, no expert step ends.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

// The scene's organ bleeding sources. The value minus one is the source's place in the scene's list.
class OrganBleeding {
public:
    enum class BloodType {
        HeartUp = 1,
        HeartDown,
        LungLeftUp,
        LungLeftDown,
        LungRightUp,
        LungRightDown,
        LiverLeft,
        LiverRight,
        StomachUp,
        Lanwei,
        DanNang,
        KidneyLeft,
        KidneyLeftDown,
        KidneyRight,
        KidneyRightDown,
        LungLeftMid,
        LungRightMid,
        ArmLeft,
        ArmRight,
        LegLeft,
        LegRight
    };

    virtual ~OrganBleeding() = default;
    virtual void EnableOrganBleeding(BloodType type) = 0;

    static OrganBleeding* Current() { return owner_.alive() ? current_ : nullptr; }
    static void Register(const engine::Component& owner, OrganBleeding& sources) {
        owner_ = engine::AnyHandle(owner.life());
        current_ = &sources;
    }
    // Starts a source when the scene has its bleeding sources.
    static void Start(BloodType type) {
        if (OrganBleeding* sources = Current()) sources->EnableOrganBleeding(type);
    }

private:
    static inline engine::AnyHandle owner_;
    static inline OrganBleeding* current_ = nullptr;
};

// The expert assistant while it performs a step: an organ that comes off or snaps in ends the step.
class ExpertWork {
public:
    virtual ~ExpertWork() = default;
    virtual void ExpertOptFinish() = 0;

    static ExpertWork* Current() { return owner_.alive() ? current_ : nullptr; }
    static void Register(const engine::Component& owner, ExpertWork& expert) {
        owner_ = engine::AnyHandle(owner.life());
        current_ = &expert;
    }
    // Tells a working expert that its step is done; without one nothing happens.
    static void Finish() {
        if (ExpertWork* expert = Current()) expert->ExpertOptFinish();
    }

private:
    static inline engine::AnyHandle owner_;
    static inline ExpertWork* current_ = nullptr;
};
