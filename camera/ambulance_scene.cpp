/*
 * Answers the events of the ambulance intro's animation clips with sounds, visibility changes and
 * moving props. `CarAniEvent` serves the car's clip, while `CamAniCtl` turns the camera clip's
 * calls into six motion events. `ThingAniCtl` and `AmbulanceAddForce` subscribe to those in
 * `Start`, the one replying with a swing clip, the other with a push, and drop out in `OnDisable`.
 * They find the relay through `CamAniCtl::Instance`, set in `Awake`, so it must be awake before
 * the props start.
 */
#include "camera/ambulance_scene.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "operation/select_tool.h"
#include "platform/animation/animation.h"
#include "platform/animation/method_registry.h"
#include "platform/data/templates.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(CarAniEvent);
ENGINE_COMPONENT(CamAniCtl);
ENGINE_COMPONENT(ThingAniCtl);
ENGINE_COMPONENT(AmbulanceAddForce);
// Clip events reach the components through these registered names, so a method renamed here must
// be renamed in the clips as well. Two of them, `PlayEmergencySound` and the `SetThingsVisible` of
// `CamAniCtl`, have empty bodies and do nothing when called.
ENGINE_METHOD(CarAniEvent, PlayBrakeSound);
ENGINE_METHOD(CarAniEvent, StopBrakeSound);
ENGINE_METHOD(CarAniEvent, PlayEmergencySound);
ENGINE_METHOD(CarAniEvent, PlayCamAni);
ENGINE_METHOD(CarAniEvent, SetThingsVisible);
ENGINE_METHOD(CamAniCtl, OpenTheDoor);
ENGINE_METHOD(CamAniCtl, TurnLeftBegin);
ENGINE_METHOD(CamAniCtl, Bump);
ENGINE_METHOD(CamAniCtl, Bake);
ENGINE_METHOD(CamAniCtl, Accelerate);
ENGINE_METHOD(CamAniCtl, TurnRight);
ENGINE_METHOD(CamAniCtl, Shake);
ENGINE_METHOD(CamAniCtl, SetThingsVisible);
ENGINE_METHOD(ThingAniCtl, StopAni);

namespace {

using AudioType = AudioManager::AudioType;

void Sound(AudioType type, bool play) {
    AudioManager* audio = AudioManager::Instance.ifAlive();
    if (!audio) return;
    if (play) {
        audio->PlaySound(type);
    } else {
        audio->StopSound(type);
    }
}

// Each motion of the car, for a prop that follows all six.
template <class Prop, class... Handlers>
void SubscribeAll(Prop* prop, Handlers... handlers) {
    CamAniCtl* relay = CamAniCtl::Instance.ifAlive();
    if (!relay) return;
    // This order fixes the order of the handlers: turn left, bump, brake, accelerate, turn right,
    // shake.
    CamAniCtl::AnimationAssist* events[] = {&relay->TurnLeftAni,  &relay->BumpAni,      &relay->BrakeAni,
                                            &relay->AcceleratAni, &relay->TurnRightAni, &relay->ShakeAni};
    // The array is as long as the list of handlers while the loop runs over the six events, so a
    // caller must pass exactly six, with an empty one for a motion it ignores.
    std::function<void()> calls[] = {handlers...};
    for (size_t i = 0; i < std::size(events); i++) events[i]->Subscribe(prop, calls[i]);
}

// Takes the prop off the same six events that `SubscribeAll` uses. An event left out here would
// keep a handler that holds a pointer to the prop. With the relay gone there is nothing to undo,
// since the events were its members.
void UnsubscribeAll(const engine::Component* prop) {
    CamAniCtl* relay = CamAniCtl::Instance.ifAlive();
    if (!relay) return;
    for (auto* e : {&relay->TurnLeftAni, &relay->BumpAni, &relay->BrakeAni, &relay->AcceleratAni, &relay->TurnRightAni,
                    &relay->ShakeAni})
        e->Unsubscribe(prop);
}

}  // namespace

// --- CarAniEvent

void CarAniEvent::Bind(engine::Fields& fields) {
    fields("otherThing", otherThing);
    fields("cameraAni", cameraAni);
    fields("patient", patient);
}

void CarAniEvent::Start() {
    // `building` is static and can still hold the street of an earlier scene, so both handles are
    // cleared before the early return of a weak device.
    otherThing = {};
    building = {};
    if (DataManager::Instance->IsLowPerformance()) return;
    otherThing = engine::Templates::Instantiate(PropsTemplate, world());
    // The props stay hidden until `SetThingsVisible` shows them together with the patient's
    // layers.
    otherThing->SetActive(false);
    building = engine::Templates::Instantiate(StreetTemplate, world());
}

void CarAniEvent::PlayBrakeSound() { Sound(AudioType::S_Brake, true); }
void CarAniEvent::StopBrakeSound() { Sound(AudioType::S_Brake, false); }

void CarAniEvent::PlayCamAni() {
    if (!cameraAni) return;
    if (auto clip = cameraAni->GetComponent<engine::Animation>()) clip->Play("AmbulanceStart");
}

// Until the car has stopped the patient and what lies inside it are hidden, so that the car arrives empty.
void CarAniEvent::SetThingsVisible() {
    if (engine::Camera* camera = engine::Camera::main()) {
        // Adds one bit a layer and keeps those already set; layer 12, for example, is 1 << 12 =
        // 4096.
        for (int layer : ShownLayers) camera->cullingMask |= int32_t(1u << layer);
    }
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (registry && registry->throwContainer) registry->throwContainer->SetActiveRecursively(true);
    if (otherThing) otherThing->SetActiveRecursively(true);
}

// --- CamAniCtl

void CamAniCtl::Bind(engine::Fields& fields) {
    fields("ambulanceDoor", ambulanceDoor);
    fields("toolCam", toolCam);
}

void CamAniCtl::Awake() {
    // The first relay to wake keeps the place; a later one does not replace it while the handle is
    // set.
    if (!Instance) Instance = this;
}

void CamAniCtl::Start() {
    // The tool camera stays off until `OpenTheDoor` turns it on.
    if (toolCam) toolCam->SetActive(false);
}

void CamAniCtl::OpenTheDoor() {
    Sound(AudioType::S_Door, true);
    if (ambulanceDoor) {
        if (auto clip = ambulanceDoor->GetComponent<engine::Animation>()) clip->Play();
    }
    if (toolCam) toolCam->SetActive(true);
}

// --- ThingAniCtl

void ThingAniCtl::Start() {
    // The handlers stand in the order of `SubscribeAll`, which is not the order of the `Motion`
    // enum.
    SubscribeAll(
        this, [this] { Swing(Motion::TurnLeft); }, [this] { OnBump(); }, [this] { Swing(Motion::Brake); },
        [this] { Swing(Motion::Accelerate); }, [this] { Swing(Motion::TurnRight); }, [this] { OnShake(); });
    subscribed_ = true;
}

void ThingAniCtl::OnDisable() {
    // The flag makes a disable before `Start`, or a second one in a row, do nothing.
    if (subscribed_) UnsubscribeAll(this);
    subscribed_ = false;
}

void ThingAniCtl::StopAni() {
    // `Swing` sets `canStop` and `OnBump` clears it, so a stop request ends a swing but lets a
    // bump's tail run out.
    if (!canStop) return;
    if (auto clip = gameObject().GetComponent<engine::Animation>()) clip->Stop();
}

// The pivot turns to the motion's side while the prop's child is held apart, so that only the swing turns.
void ThingAniCtl::Swing(Motion motion) {
    // Indexed by `Motion`, so the order must match the enum: Brake -90, Accelerate 90, TurnLeft 0,
    // TurnRight 180.
    static constexpr float Yaw[] = {-90, 90, 0, 180};
    auto pivot = transform().parent();
    engine::Handle<engine::Object> child =
        transform().childCount() > 0 ? transform().GetChild(0) : engine::Handle<engine::Object>();
    if (child) child->transform().SetParent({});
    if (pivot) {
        // The prop leaves the pivot before the turn and returns after it, or the new angle would
        // carry it round. The yaw is absolute, so turns do not add up: a brake after a right turn
        // sets -90, whatever the pivot had before.
        transform().SetParent({});
        pivot->transform().SetEulerAngles({0, Yaw[int(motion)], 0});
        transform().SetParent(pivot);
    }
    if (child) child->transform().SetParent(&gameObject());
    auto clip = gameObject().GetComponent<engine::Animation>();
    if (!clip || !clip->Find("TurnLeft")) return;
    (*clip)["TurnLeft"].time = 0;
    (*clip)["TurnLeft"].speed = 1;
    // The time was put back to 0 first, so a motion that comes during a swing starts it afresh.
    clip->Play("TurnLeft");
    canStop = true;
}

// A bump plays only the swing's tail, a short jolt.
void ThingAniCtl::OnBump() {
    // The pivot is not turned here, so the jolt goes the way of the last swing.
    auto clip = gameObject().GetComponent<engine::Animation>();
    if (!clip || !clip->Find("TurnLeft")) return;
    (*clip)["TurnLeft"].time = 2.6f;
    (*clip)["TurnLeft"].speed = 1;
    clip->Play("TurnLeft");
    canStop = false;
}

void ThingAniCtl::OnShake() {
    if (auto clip = gameObject().GetComponent<engine::Animation>()) clip->Play("Shake");
}

// --- AmbulanceAddForce

void AmbulanceAddForce::Start() {
    // Turning left pushes along -x and right along +x, braking along -z and speeding up along +z.
    // The empty second handler holds the bump's slot; without it the later handlers would move up
    // to the wrong motions.
    SubscribeAll(
        this,
        [this] {
            Push({-1, 0, 0});
        },
        [] {},
        [this] {
            Push({0, 0, -1});
        },
        [this] {
            Push({0, 0, 1});
        },
        [this] {
            Push({1, 0, 0});
        },
        [this] { OnShake(); });
    subscribed_ = true;
}

void AmbulanceAddForce::OnDisable() {
    if (subscribed_) UnsubscribeAll(this);
    subscribed_ = false;
}

void AmbulanceAddForce::Push(engine::vec3 direction) {
    // For a unit direction the force is `forceVal` itself, 200 by default; a prop without a rigid
    // body ignores the push.
    if (auto body = gameObject().GetComponent<engine::Rigidbody>()) body->AddForce(direction * forceVal);
}

void AmbulanceAddForce::OnShake() {
    engine::Random& random = world().random();
    // The upper bound is left out, so each draw is 1 to 4 and, less 2.5, gives -1.5, -0.5, 0.5 or
    // 1.5 sideways. Against the fixed 4 upwards the kick is mostly a hop: with 1.5 and -1.5 the
    // length is about 4.53, so some 177 of 200 goes up.
    int k1 = random.Range(1, 5), k2 = random.Range(1, 5);
    Push(engine::Normalized(engine::vec3(float(k2) - 2.5f, 4, float(k1) - 2.5f)));
}

void AmbulanceAddForce::AddForce(engine::vec3 dir, float min, float max, float t) {
    // The bounds are swapped in the Lerp, so t = 0 gives max: with min 100, max 300 and t = 0.25
    // the force is 250. `forceVal` has no part in it.
    if (auto body = gameObject().GetComponent<engine::Rigidbody>()) body->AddForce(dir * engine::Lerp(max, min, t));
}
