// The hospital elevator's arrival and life: the camera glides in through the open doors and the camera component
// goes live (`ElevatorAniEvent::EnableMovScript`, the intro clip's last event); the doors keep trying to close and
// open again when they meet the sensor between them; the ceiling's light flickers, and the patient's shadow with it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Light;
class MeshRenderer;
class Object;
}  // namespace engine
class OperationCamMov;

class ElevatorAniEvent : public engine::Component {
public:
    static constexpr const char* SetTemplate = "ElevatorScence";
    static constexpr int PlainLayer = 9;  // what rays of the instruments pass over

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void EnableMovScript();
    // The chime as the camera comes in (an event of the intro clip).
    void PlayArriveSound();

    engine::Handle<OperationCamMov> camMovScript;
    engine::Handle<engine::Object> scenceGo;
};

// The two doors: the left one slides along its own right axis, the right one the opposite way. Ten seconds after
// each switch to closing they move: closing slows as they meet, opening slows as they part.
class ElevatorDoor : public engine::Component {
public:
    static constexpr float CloseTimeInterval = 10;
    static constexpr float OpenWidth = 8.1f;  // the left door's local x when fully open
    static constexpr float OpenedAt = 8;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void Open() { b_CloseDoor = false; }

    engine::Handle<engine::Object> leftDoor, rightDoor;
    bool b_CloseDoor = true;
    double closeTime = 0;
    bool Onece = false;
};

// The trigger between the doors: whatever touches it opens them.
class ElevatorDoorHit : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Handle<ElevatorDoor> doorScript;
};

// The flickering ceiling light: between flickers it rests, then for a few seconds its intensity wavers by the
// noise; the patient's shadow darkens as the light fades.
class ElevatorLight : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    // The light's intensity at time t, when it wavers.
    static float Intensity(double t, float timeOnDuration, float noiseAmount, bool inside);

    float lightFlashDuration = 4, lightFlashInterval = 2;
    double timeMark = 0;
    float TimeOnDuration = 0.5f, NoiseAmount = 0.3f;
    engine::Handle<engine::Light> envDirectLight;
    engine::Handle<engine::MeshRenderer> meshRenderer;

private:
    engine::Routine FindShadow();
};
