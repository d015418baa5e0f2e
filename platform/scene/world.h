// The world: every object in play, the frame loop that drives them, and what is handed in from outside.
//
// One thread. The world owns its objects; the game holds handles. `Frame` runs the frame order of service.h.
// A checked error inside any handler that the world calls is logged with the object's path and ends only that
// handler, unless `rethrowErrors` is set (tests), which lets it fail the test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/environment.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_source.h"
#include "platform/scene/service.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is running; there is one at a time outside of tests.
    static World& current();
    static bool hasCurrent();
    void MakeCurrent();

    // --- What is handed in.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Device& device() { return device_; }
    void SetLocalClock(LocalClock clock) { localClock_ = std::move(clock); }
    int64_t localTicks() const;
    bool rethrowErrors = false;
    // A dormant world holds templates: its components never wake, start or update.
    bool dormant = false;

    // --- Services, one per type: physics, drawing, widgets, clips, sound, the store, the host. Any class can be a
    // service; one derived from Service also gets the frame's hooks, in the order in which they were provided.
    template <class T>
    T& Provide(std::unique_ptr<T> service);
    template <class T>
    T* Find() const;
    template <class T>
    T& Get() const;

    // --- The frame. `realSeconds` is the time since the previous frame.
    void Frame(float realSeconds);
    // Handed on to components at the next frame's start; losing it cancels every touch at once.
    void SetFocus(bool focused);
    bool focused() const { return focused_; }
    void Quit();                                  // tells every component, once
    bool quitRequested() const { return quit_; }  // for the program that runs the world: time to stop
    // Runs the services' Draw hooks again outside a frame, for a picture of the state as it is.
    void Redraw();

    // --- Objects.
    size_t objectCount() const { return owned_.size(); }  // live ones and those not yet swept
    Handle<Object> CreateObject(std::string name, const Handle<Object>& parent = {});
    // Copies a live object and everything below it; references inside the copy point into the copy.
    Handle<Object> Clone(Object& original, const Handle<Object>& parent = {}, bool worldPositionStays = false);
    // Copies several objects as one, so that references between them point between the copies.
    std::vector<Handle<Object>> CloneAll(const std::vector<Object*>& originals, const Handle<Object>& parent = {});
    void Destroy(const AnyHandle& thing);
    void Destroy(Object& object);
    void Destroy(Component& component);
    void Destroy(const Handle<Object>& object, float delay);
    void DontDestroyOnLoad(Object& object);
    // By name, or by a path "Root/Child" from a root; inactive objects too.
    Handle<Object> FindObject(std::string_view nameOrPath) const;
    Handle<Object> FindWithTag(std::string_view tag) const;
    std::vector<Handle<Object>> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    Handle<T> FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<Handle<T>> FindObjectsOfType(bool includeInactive = false) const;
    const std::vector<Object*>& roots() const { return roots_; }

    // --- Scenes.
    void SetSceneSource(SceneSource* source) { scenes_ = source; }
    SceneSource* sceneSource() const { return scenes_; }
    // Both switch at the start of the next frame. The asynchronous form spreads the preparation over frames, one
    // slice of the scene source's a frame, so that a run does not depend on the speed of the machine.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    std::shared_ptr<const SceneLoad> LoadSceneAsync(int index);
    int activeScene() const { return activeScene_; }
    std::string activeSceneName() const;

    // --- For the engine's own parts.
    void Register(Component& component);
    void UnlinkObject(Object& object);
    void LinkRoot(Object& object);
    // Runs the enable and disable handlers that a change of activity below `object` calls for.
    void RefreshActivation(Object& object);
    void ComponentEnabledChanged(Component& component);
    // Runs a handler: a checked error (or any other) is logged with the path, and rethrown only in tests.
    template <class F>
    void Call(const Object* where, F&& f);
    void ReportError(const Object* where, const std::exception& error);
    struct Timer {
        AnyHandle owner;
        Component* component;
        std::function<void()> f;
        double at;
        float repeat;
    };
    struct RunningRoutine {
        AnyHandle owner;
        Component* component;
        Routine::Handle h;
        int64_t suspendFrame = 0;  // a wait ends no earlier than the next frame, but for the end of this one
        uint64_t waitSerial = 0;   // end-of-frame routines go on in the order in which they began to wait
        Routine::Handle parent{};  // the routine that waits for this one to finish
    };
    void AddTimer(Timer timer) { timers_.push_back(std::move(timer)); }
    void CancelTimers(const Component& owner);
    bool HasTimers(const Component& owner) const;
    void AddRoutine(Component& owner, Routine::Handle h, Routine::Handle parent = {});
    void StopRoutines(const Component& owner);
    uint64_t NextSerial() { return ++serial_; }
    bool building = false;  // a template or a copy is being made: components wake when it is complete
    std::vector<Component*>& pendingWakes() { return pendingWakes_; }
    void WakePending();

private:
    template <class F>
    void ForEachComponent(F&& f, bool activeOnly);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates(bool late);
    void RunTimers();
    void RunRoutines(bool endOfFrame);
    bool ResumeRoutine(size_t index);
    void EndRoutine(size_t index);
    bool RoutineReady(const RunningRoutine& r, bool endOfFrame) const;
    void Sweep();
    void SwitchScene();
    void UnloadScene();
    void DeliverFocus();
    void Enable(Component& c);
    void Disable(Component& c);
    void TakeOutOfPlay(Object& object);

    Time time_;
    Random random_;
    Input input_;
    Device device_;
    LocalClock localClock_;
    struct Provided {
        std::shared_ptr<void> object;
        Service* hooks = nullptr;
    };
    std::unordered_map<std::type_index, Provided> services_;
    std::vector<Service*> serviceOrder_;

    std::vector<std::unique_ptr<Object>> owned_;  // every object not yet swept
    std::vector<Object*> roots_;
    std::vector<Component*> components_;  // live components in order of creation
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingWakes_;
    std::vector<Object*> sweepObjects_;
    std::vector<Component*> sweepComponents_;
    std::vector<Timer> timers_;
    std::vector<RunningRoutine> routines_;
    std::vector<std::pair<AnyHandle, double>> delayedDestroys_;
    uint64_t serial_ = 0;
    uint64_t frameStartSerial_ = 0;
    uint64_t waitSerial_ = 0;
    double fixedAccumulator_ = 0;

    SceneSource* scenes_ = nullptr;
    int activeScene_ = 0;
    int requestedScene_ = -1;
    std::shared_ptr<SceneLoad> asyncLoad_;
    bool focused_ = true, focusPending_ = false, quit_ = false;
};

template <class T>
T& World::Provide(std::unique_ptr<T> service) {
    T& ref = *service;
    Provided& slot = services_[std::type_index(typeid(T))];
    if (slot.hooks) std::erase(serviceOrder_, slot.hooks);
    slot.hooks = nullptr;
    if constexpr (std::is_base_of_v<Service, T>) slot.hooks = service.get();
    slot.object = std::shared_ptr<T>(std::move(service));
    if (slot.hooks) serviceOrder_.push_back(slot.hooks);
    return ref;
}

template <class T>
T* World::Find() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.object.get());
}

template <class T>
T& World::Get() const {
    T* s = Find<T>();
    if (!s) throw CheckedError(std::string("no service ") + typeid(T).name());
    return *s;
}

template <class F>
void World::Call(const Object* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportError(where, e);
        if (rethrowErrors) throw;
    }
}

template <class T>
Handle<T> World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (c->life()->destroyed) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return Handle<T>(t);
    }
    return {};
}

template <class T>
std::vector<Handle<T>> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<Handle<T>> found;
    for (Component* c : components_) {
        if (c->life()->destroyed) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) found.emplace_back(t);
    }
    return found;
}

}  // namespace engine
