// What the organs ask of the scene's bleeding sources, whose component comes with the bleeding's own work.
//
// The component implements this interface and registers when it wakes, as the expert does (ExpertLink); until one
// exists, `Current()` is null and the organs skip the call: no source starts.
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
