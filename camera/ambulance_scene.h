// The ambulance's arrival: the car drives up the hospital's street and brakes, the camera goes round to the rear
// doors and into the car, and the camera component goes live (`OperationCamMov::StartAniFinish`). The clips call
// these components by their events; the car's ride is told to the props through the camera clip's relay, so that
// the bag and the pouch sway and the boxes slide whenever the car turns, brakes, speeds up, bumps or shakes.
//
// Weak devices go without the props and the street: the car then arrives in an empty street and stays plain.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Object;
}

// On the car: the car clip's sounds, the start of the camera's clip and the moment the patient shows.
class CarAniEvent : public engine::Component {
public:
    static constexpr const char* PropsTemplate = "AmbulanceOtherThing";
    static constexpr const char* StreetTemplate = "AmbulanceBuilding";
    static constexpr int ShownLayers[2] = {12, 29};  // the patient's skin and clothes

    // The street set, destroyed when the intro ends; none on a weak device.
    static inline engine::Handle<engine::Object> building;

    void Bind(engine::Fields& fields) override;
    void Start() override;

    void PlayBrakeSound();
    void StopBrakeSound();
    void PlayEmergencySound() {}
    void PlayCamAni();
    void SetThingsVisible();

    engine::Handle<engine::Object> otherThing;
    engine::Handle<engine::Object> cameraAni;
    engine::Handle<engine::Object> patient;
};

// On the camera rig, beside its clip: opens the rear door and passes the car's motions on to the props.
class CamAniCtl : public engine::Component {
public:
    using AnimationAssist = engine::Event<>;

    static inline engine::Handle<CamAniCtl> Instance;

    void Bind(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    void OpenTheDoor();
    void TurnLeftBegin() { Raise(TurnLeftAni); }
    void Bump() { Raise(BumpAni); }
    void Bake() { Raise(BrakeAni); }
    void Accelerate() { Raise(AcceleratAni); }
    void TurnRight() { Raise(TurnRightAni); }
    void Shake() { Raise(ShakeAni); }
    void SetThingsVisible() {}

    engine::Handle<engine::Object> ambulanceDoor;
    engine::Handle<engine::Object> toolCam;
    AnimationAssist TurnLeftAni, BumpAni, BrakeAni, AcceleratAni, TurnRightAni, ShakeAni;

private:
    static void Raise(AnimationAssist& e) {
        if (e.hasSubscribers()) e.Raise();
    }
};

// A prop hanging from its parent, the pivot: the pivot turns to face the motion, so that one swing clip serves
// every direction.
class ThingAniCtl : public engine::Component {
public:
    enum class Motion { Brake, Accelerate, TurnLeft, TurnRight };

    void Start() override;
    void OnDisable() override;
    void StopAni();
    void Swing(Motion motion);
    void OnBump();
    void OnShake();

    bool canStop = false;

private:
    bool subscribed_ = false;
};

// A loose prop with a rigid body: each motion of the car pushes it once the other way.
class AmbulanceAddForce : public engine::Component {
public:
    void Start() override;
    void OnDisable() override;
    void Push(engine::vec3 direction);
    void OnShake();
    // A push that weakens from max to min over t (0 to 1).
    void AddForce(engine::vec3 dir, float min, float max, float t);

    float forceVal = 200;

private:
    bool subscribed_ = false;
};
