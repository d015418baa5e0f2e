// What an operation asks of the operation camera, whose component comes with the camera's own work.
//
// The camera rig of each operation scene carries the camera component, which derives from this class and
// registers itself when it wakes. Until it does (and in scenes without one) `Current()` is null: the scene then
// counts as the operating room with the camera outside the patient.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"

class OperationCamera {
public:
    // The kind of operation scene; its number is scene data.
    enum class ScenceName { Ambulance, BattlefiledHospital, CTRoom, Normal, Elevator };

    virtual ~OperationCamera() = default;

    ScenceName curScence = ScenceName::Normal;
    bool isIn = false;      // the camera is inside the opened patient
    bool isMoving = false;  // diving in or coming out
    engine::Event<> OnMovInFinishListener;
    engine::Event<> OnMovOutFinishListener;
    engine::Event<float> OnScaleChange;  // the zoom, 0 far to 1 near

    static OperationCamera* Current() { return owner_.alive() ? current_ : nullptr; }
    static void Register(const engine::Component& owner, OperationCamera& camera) {
        owner_ = engine::AnyHandle(owner.life());
        current_ = &camera;
    }
    static ScenceName CurrentScence() { return Current() ? Current()->curScence : ScenceName::Normal; }
    static bool IsIn() { return Current() && Current()->isIn; }
    static bool IsMoving() { return Current() && Current()->isMoving; }

private:
    static inline engine::AnyHandle owner_;
    static inline OperationCamera* current_ = nullptr;
};
