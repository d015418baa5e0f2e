// The base of everything that the game attaches to objects.
//
// Life of a component, as the world drives it:
//   Awake       inside the call that creates it, once its fields are bound, even when it is disabled;
//   OnEnable    whenever it becomes enabled on an active object (after Awake);
//   Start       once, before its first update, in the first start pass in which it is enabled and active;
//   FixedUpdate in each fixed step of 0.02 s; Update and LateUpdate once a frame, in order of creation;
//   OnDisable   when it or its object stops being active, and when it is destroyed;
//   OnDestroy   at the sweep after its destruction, when its memory goes.
// A component made during a frame gets its first update in the next frame.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace engine {

class Object;
class Transform;
class World;
class Fields;
class Collider;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The data fields, named once for loading from templates and for copying live objects.
    virtual void Bind(Fields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    Object& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    Life* life() const { return life_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Calls `f` after `delay` seconds of game time, and then every `repeat` seconds when that is above 0. Calls end
    // with the component.
    void Invoke(std::function<void()> f, float delay);
    void InvokeRepeating(std::function<void()> f, float delay, float repeat);
    void CancelInvoke();
    bool IsInvoking() const;

    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // For the engine.
    void AttachTo(Object& object) { object_ = &object; }
    void MarkStarted() { started_ = true; }
    uint64_t serial() const { return serial_; }
    void SetSerial(uint64_t serial) { serial_ = serial; }
    bool awake = false;
    bool enabledCalled = false;  // OnEnable has run and OnDisable not since

private:
    Object* object_ = nullptr;
    Life* life_;
    uint64_t serial_;
    bool enabled_ = true;
    bool started_ = false;
};

}  // namespace engine
