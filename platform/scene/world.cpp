/*
 * Runs the game world: it owns the objects, drives the callbacks of their components and advances
 * time one frame at a time. Destruction has two stages: things are flagged and disabled at once,
 * but stay allocated until the sweep, so lists and callbacks in progress can still hold plain
 * pointers to them. Timers and routines are likewise only marked when cancelled and are removed at
 * the end of their own pass. Callbacks may create or destroy things during most walks, which is
 * why many loops use indices or swapped-out lists. Scene changes are requested at any time and
 * carried out at the start of a frame.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <unordered_set>

#include "platform/scene/log.h"

namespace engine {
namespace {
World* currentWorld = nullptr;
}

World::World() {
    // The first world becomes current by itself; a later one does so through MakeCurrent, which
    // Frame and Redraw call.
    if (!currentWorld) currentWorld = this;
}

World::~World() {
    // The list holds raw coroutine handles, which free nothing by themselves, so each frame is
    // destroyed by hand.
    for (auto& r : routines_) r.h.destroy();
    routines_.clear();
    timers_.clear();
    // Components may reach services while they go, so objects go first.
    building = true;
    roots_.clear();
    components_.clear();
    owned_.clear();
    services_.clear();
    if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) throw CheckedError("no world is running");
    return *currentWorld;
}
bool World::hasCurrent() { return currentWorld != nullptr; }
void World::MakeCurrent() { currentWorld = this; }

int64_t World::localTicks() const {
    // Without a clock handed in, time stands at the start of 2026 and follows the game's unscaled time.
    constexpr int64_t kStart = 638712864000000000;  // 2026-01-01 00:00:00 in ticks since the year 1
    if (localClock_) return localClock_();
    // A tick is 100 ns, so 1.5 s of unscaled time adds 15,000,000.
    return kStart + int64_t(time_.unscaledTime * 1e7);
}

void World::ReportError(const Object* where, const std::exception& error) {
    Log::Error("{}: {}", where ? where->path() : std::string("(engine)"), error.what());
}

// --- Objects

Handle<Object> World::CreateObject(std::string name, const Handle<Object>& parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object* raw = object.get();
    raw->scene = activeScene_;
    // This list is the owner; the root and child lists hold plain pointers to the same object.
    owned_.push_back(std::move(object));
    if (Object* p = parent.unchecked()) {
        p->transform().Link(*raw);
        // A child takes its parent's scene, so an object made under a persistent parent is
        // persistent too.
        raw->scene = p->scene;
        // A fresh object sits at its parent's origin.
        raw->transform().SetLocalPosition(vec3(0));
    } else {
        roots_.push_back(raw);
    }
    return Handle<Object>(raw);
}

void World::UnlinkObject(Object& object) {
    if (Object* p = object.transform().rawParent()) {
        p->transform().Unlink(object);
    } else {
        std::erase(roots_, &object);
    }
}

void World::LinkRoot(Object& object) { roots_.push_back(&object); }

void World::DontDestroyOnLoad(Object& object) {
    // Climbs to the root and marks the whole tree, because UnloadScene looks at the scene of roots
    // only.
    Object* root = &object;
    while (root->transform().rawParent()) root = root->transform().rawParent();
    root->ForEachInTree([](Object& o) { o.scene = Object::kPersistent; });
}

// With a slash, the first part must name a root: "Menu/Play" looks for Play under each live root
// called Menu until one has it. Without a slash, it searches depth first and takes the first
// match. Inactive objects are found, but nothing below a destroyed one is.
Handle<Object> World::FindObject(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (Object* r : roots_) {
            if (r->destroyed() || r->name() != rootName) continue;
            if (auto h = r->transform().Find(nameOrPath.substr(slash + 1))) return h;
        }
        return {};
    }
    Object* found = nullptr;
    std::function<void(Object&)> search = [&](Object& o) {
        if (found || o.destroyed()) return;
        if (o.name() == nameOrPath) {
            found = &o;
            return;
        }
        for (Object* c : o.transform().rawChildren()) search(*c);
    };
    for (Object* r : roots_) search(*r);
    return Handle<Object>(found);
}

std::vector<Handle<Object>> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Handle<Object>> found;
    for (Object* r : roots_) {
        r->ForEachInTree([&](Object& o) {
            if (!o.destroyed() && o.tag() == tag) found.emplace_back(&o);
        });
    }
    return found;
}

Handle<Object> World::FindWithTag(std::string_view tag) const {
    // Gathers every match to return the first, so it costs a full walk of the scene.
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? Handle<Object>() : all.front();
}

// --- Life of components

void World::Register(Component& component) {
    component.SetSerial(NextSerial());
    // Appending keeps the list in order of creation, which the update loops follow.
    components_.push_back(&component);
    if (!dormant) pendingStarts_.push_back(&component);
}

void World::WakePending() {
    if (dormant) return pendingWakes_.clear();
    // Wakes in order of creation; a wake that creates more objects adds to the list being walked.
    for (size_t i = 0; i < pendingWakes_.size(); i++) {
        Component* c = pendingWakes_[i];
        if (c->life()->destroyed || c->awake) continue;
        // Set before Awake runs, so a nested pass does not wake the component twice.
        c->awake = true;
        Call(&c->gameObject(), [&] { c->Awake(); });
        // Awake may have changed the activation itself. If it switched the component off, OnEnable
        // is not called; if it already led to OnEnable, the flag prevents a second call.
        if (c->isActiveAndEnabled() && !c->enabledCalled) Enable(*c);
    }
    pendingWakes_.clear();
}

void World::Enable(Component& c) {
    // The flag changes before the callback, so an activation check made from inside OnEnable sees
    // it as done.
    c.enabledCalled = true;
    Call(&c.gameObject(), [&] { c.OnEnable(); });
}

void World::Disable(Component& c) {
    c.enabledCalled = false;
    Call(&c.gameObject(), [&] { c.OnDisable(); });
}

// Compares what each component should be with enabledCalled and calls back only on a difference,
// so repeating it is harmless. Components not yet awake are left to WakePending.
void World::RefreshActivation(Object& object) {
    object.ForEachInTree([&](Object& o) {
        bool active = o.activeInHierarchy();
        // Indexed, with the size read again each time, because OnEnable or OnDisable may add
        // components.
        for (size_t i = 0; i < o.rawComponents().size(); i++) {
            Component& c = *o.rawComponents()[i];
            if (!c.awake || c.life()->destroyed) continue;
            bool on = active && c.enabled();
            if (on && !c.enabledCalled) Enable(c);
            if (!on && c.enabledCalled) Disable(c);
            // Only an inactive object stops routines; a component that is merely disabled keeps
            // its own.
            if (!active) StopRoutines(c);
        }
    });
}

void World::ComponentEnabledChanged(Component& c) {
    if (!c.awake || c.life()->destroyed) return;
    bool on = c.isActiveAndEnabled();
    if (on && !c.enabledCalled) Enable(c);
    if (!on && c.enabledCalled) Disable(c);
}

// --- Destruction

void World::TakeOutOfPlay(Object& object) {
    // Works in three passes over the tree: announce the destruction, disable, then flag as
    // destroyed. While OnDisable runs, the objects and components of this tree that were alive
    // before are not yet flagged, so callbacks can still reach one another.
    object.ForEachInTree([](Object& o) { o.MarkDestroying(); });
    object.ForEachInTree([&](Object& o) {
        if (o.destroyed()) return;
        for (size_t i = 0; i < o.rawComponents().size(); i++) {
            Component& c = *o.rawComponents()[i];
            if (c.life()->destroyed) continue;
            if (c.enabledCalled) Disable(c);
        }
    });
    object.ForEachInTree([&](Object& o) {
        o.life()->destroyed = true;
        for (auto& c : o.rawComponents()) {
            c->life()->destroyed = true;
            CancelTimers(*c);
            StopRoutines(*c);
        }
    });
}

// Only takes the object out of play and queues it; the memory stays until Sweep. A second call
// finds the destroyed flag and does nothing.
void World::Destroy(Object& object) {
    if (object.destroyed()) return;
    TakeOutOfPlay(object);
    sweepObjects_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.life()->destroyed) return;
    if (component.enabledCalled) Disable(component);
    component.life()->destroyed = true;
    CancelTimers(component);
    StopRoutines(component);
    sweepComponents_.push_back(&component);
}

void World::Destroy(const AnyHandle& thing) {
    if (!thing.alive()) return;
    void* p = thing.life()->thing;
    // The pointer is untyped, so isObject decides which type it is cast back to.
    if (thing.life()->isObject) return Destroy(*static_cast<Object*>(p));
    Destroy(*static_cast<Component*>(p));
}

void World::Destroy(const Handle<Object>& object, float delay) {
    if (delay <= 0) return Destroy(object);
    // Due in scaled time, so the wait stands still while timeScale is 0. RunTimers checks it.
    delayedDestroys_.push_back({object, time_.time + delay});
}

void World::Sweep() {
    // OnDestroy may destroy more things, so this repeats until both queues are empty.
    while (!sweepObjects_.empty() || !sweepComponents_.empty()) {
        std::vector<Component*> components;
        // Swapped out first, so that a Destroy made in a callback goes to the emptied queue and
        // not into the list being walked.
        components.swap(sweepComponents_);
        for (Component* c : components) {
            Object& o = c->gameObject();
            Call(&o, [&] { c->OnDestroy(); });
            std::erase(components_, c);
            std::erase(pendingStarts_, c);
            if (!o.destroyed()) o.RemoveComponent(c);
        }
        std::vector<Object*> objects;
        objects.swap(sweepObjects_);
        for (Object* root : objects) {
            // OnDestroy runs for the whole tree before any of it is freed, so it can still use
            // parents and children.
            root->ForEachInTree([&](Object& o) {
                for (auto& c : o.rawComponents()) Call(&o, [&] { c->OnDestroy(); });
            });
            UnlinkObject(*root);
            // Collected before freeing, since the walk itself needs the objects' child lists.
            std::vector<Object*> gone;
            root->ForEachInTree([&](Object& o) { gone.push_back(&o); });
            for (Object* o : gone) {
                for (auto& c : o->rawComponents()) {
                    std::erase(components_, c.get());
                    std::erase(pendingStarts_, c.get());
                }
            }
            // A set lets one pass over the owned objects free the whole tree, instead of one
            // search per object.
            std::unordered_set<Object*> goneSet(gone.begin(), gone.end());
            std::erase_if(owned_, [&](const std::unique_ptr<Object>& p) { return goneSet.count(p.get()) > 0; });
        }
    }
}

// --- Timers and routines

void World::CancelTimers(const Component& owner) {
    // Cleared, not erased: a timer's own call may cancel timers while RunTimers walks the list by
    // index. RunTimers erases them afterwards.
    for (auto& t : timers_) {
        if (t.component == &owner) t.component = nullptr;
    }
}

bool World::HasTimers(const Component& owner) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.component == &owner; });
}

void World::RunTimers() {
    // Timers added by the calls below lie past this count and wait for the next frame.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; i++) {
        Timer& t = timers_[i];
        if (!t.component || !t.owner.alive()) {
            t.component = nullptr;
            continue;
        }
        // The small margin keeps rounding in the summed time from delaying a call by a frame.
        if (time_.time + 1e-9 < t.at) continue;
        Component* c = t.component;
        std::function<void()> f = t.f;  // the call may add timers, which moves the list
        if (timers_[i].repeat > 0) {
            // Counts from the planned time, not from now, so lateness does not add up: due at 1.0
            // with a repeat of 0.5 and run at 1.02, it is next due at 1.5. It runs at most once
            // per frame.
            timers_[i].at += timers_[i].repeat;
        } else {
            // Released before the call, so HasTimers no longer counts this timer while its
            // function runs.
            timers_[i].component = nullptr;
        }
        Call(&c->gameObject(), f);
    }
    std::erase_if(timers_, [](const Timer& t) { return !t.component; });
    for (auto& [h, at] : delayedDestroys_) {
        if (h.alive() && time_.time + 1e-9 >= at) Destroy(h);
    }
    // Also drops entries whose object was destroyed by other means before the delay ran out.
    std::erase_if(delayedDestroys_, [&](auto& d) { return !d.first.alive(); });
}

void World::AddRoutine(Component& owner, Routine::Handle h, Routine::Handle parent) {
    // An empty Routine has no coroutine to run.
    if (!h) return;
    routines_.push_back({AnyHandle(owner.life()), &owner, h, 0, 0, parent});
    // A routine runs at once up to its first wait.
    size_t index = routines_.size() - 1;
    if (!ResumeRoutine(index)) EndRoutine(index);
}

// A finished child lets its parent go on; its frame is freed with the rest at the end of the pass.
void World::EndRoutine(size_t index) {
    // Marks the entry for removal by RunRoutines. Clearing the parent's child is the signal that
    // RoutineReady waits for, and it is given after a failure as well as a normal end. The parent
    // goes on in a later frame: if the child ends in frame 12, it resumes in frame 13 at the
    // earliest.
    routines_[index].component = nullptr;
    Routine::Handle parent = routines_[index].parent;
    if (!parent) return;
    for (auto& r : routines_) {
        if (r.h == parent) r.h.promise().child = {};
    }
}

void World::StopRoutines(const Component& owner) {
    // A routine may stop its owner's routines while it runs, and a running coroutine must not be
    // destroyed, so entries are only marked. Children share the owner and stop with it.
    for (auto& r : routines_) {
        if (r.component == &owner) r.component = nullptr;
    }
}

// Resumes one routine; false when it has finished or failed. The list may grow meanwhile, so it is indexed.
bool World::ResumeRoutine(size_t index) {
    // Set before resuming, because the awaitables compute their end time from it: Seconds(0.5)
    // waited on at 10.0 stores 10.5.
    RoutineClock::scaledTime = time_.time;
    RoutineClock::realTime = time_.unscaledTime;
    Routine::Handle h = routines_[index].h;
    // Copied out, since the routine may grow the list or have its entry cleared while it runs.
    Component* owner = routines_[index].component;
    // The promise lives in the coroutine's frame, not in the list, so this reference stays valid
    // if the list moves.
    auto& promise = h.promise();
    promise.wait = WaitKind::None;
    bool ok = true;
    Call(&owner->gameObject(), [&] {
        h.resume();
        if (promise.error) {
            auto e = promise.error;
            promise.error = nullptr;
            ok = false;
            // The promise stored the exception when the coroutine failed. Throwing it again inside
            // Call treats it like an error from any other callback of the owner's object.
            std::rethrow_exception(e);
        }
    });
    if (!ok || promise.done) return false;
    routines_[index].suspendFrame = time_.frameCount;
    // A rising number that lets RunRoutines resume routines in the order in which they began to
    // wait.
    routines_[index].waitSerial = ++waitSerial_;
    if (promise.wait == WaitKind::Routine && promise.child) {
        // The child gets the same owner and this coroutine as its parent, and runs at once up to
        // its first wait.
        if (routines_[index].component) AddRoutine(*owner, promise.child, h);
    }
    return true;
}

bool World::RoutineReady(const RunningRoutine& r, bool endOfFrame) const {
    auto& p = r.h.promise();
    // Tested before the frame check, so a wait begun earlier in this frame can end in the same
    // frame's last pass.
    if (p.wait == WaitKind::EndOfFrame) return endOfFrame;
    // Other waits last until at least the next frame, so even Seconds(0) gives up the rest of this
    // one.
    if (endOfFrame || r.suspendFrame >= time_.frameCount) return false;
    switch (p.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time_.time + 1e-9 >= p.until;
        case WaitKind::RealSeconds: return time_.unscaledTime + 1e-9 >= p.until;
        case WaitKind::Until: return p.condition();
        // EndRoutine clears the child when it finishes.
        case WaitKind::Routine: return !p.child;
        // A coroutine suspended without setting a wait kind is never found ready.
        default: return false;
    }
}

void World::RunRoutines(bool endOfFrame) {
    // Holds indices, because a resumed routine can start others and make the list move. Choosing
    // before resuming also means that a routine which waits again is not run twice in one pass.
    std::vector<size_t> ready;
    for (size_t i = 0; i < routines_.size(); i++) {
        RunningRoutine& r = routines_[i];
        if (!r.component || !r.owner.alive()) {
            r.component = nullptr;
            continue;
        }
        if (RoutineReady(r, endOfFrame)) ready.push_back(i);
    }
    // The longest waiting goes first: wait serial 5 resumes before 7, whatever their places in the
    // list.
    std::sort(ready.begin(), ready.end(),
              [&](size_t a, size_t b) { return routines_[a].waitSerial < routines_[b].waitSerial; });
    for (size_t i : ready) {
        // An earlier routine of this pass may have ended this one's owner.
        if (!routines_[i].component || !routines_[i].owner.alive()) continue;
        if (!ResumeRoutine(i)) EndRoutine(i);
    }
    // Finished and stopped coroutines are freed here, after the pass, when none of those it
    // resumed is still running.
    std::erase_if(routines_, [](const RunningRoutine& r) {
        if (r.component) return false;
        r.h.destroy();
        return true;
    });
}

// --- The frame

void World::RunStarts() {
    bool again = true;
    while (again) {
        again = false;
        std::vector<Component*> pending;
        // Start may register new components, so the list is emptied before walking it and collects
        // them for another round.
        pending.swap(pendingStarts_);
        for (Component* c : pending) {
            if (c->life()->destroyed) continue;
            if (!c->awake || !c->isActiveAndEnabled()) {
                // Not awake or not active yet: kept, and tried again in a later round or frame.
                pendingStarts_.push_back(c);
                continue;
            }
            // Marked before the call, so the component counts as started even if Start fails.
            c->MarkStarted();
            again = true;
            Call(&c->gameObject(), [&] { c->Start(); });
        }
        // Starts that made components with nothing left to start end the loop: only those that became eligible
        // are run again.
        if (again) {
            again = std::any_of(pendingStarts_.begin(), pendingStarts_.end(),
                                [](Component* c) { return c->awake && c->isActiveAndEnabled(); });
        }
    }
}

void World::RunFixedSteps() {
    // Physics keeps up with game time, but never more than five steps in one frame.
    fixedAccumulator_ = std::min(fixedAccumulator_ + time_.deltaTime, 5.0 * time_.fixedDeltaTime);
    // Code that reads deltaTime during a step must see the step's length, so the frame's value is
    // kept here and put back after each step.
    float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        for (Service* s : serviceOrder_) Call(nullptr, [&] { s->FixedStep(*this, time_.fixedDeltaTime); });
        // A separate loop, so every service has finished its step before any handles the results.
        for (Service* s : serviceOrder_) Call(nullptr, [&] { s->AfterFixedStep(*this); });
        size_t count = components_.size();
        // Components added during the step lie past the count and wait; the second test covers a
        // list that has become shorter.
        for (size_t i = 0; i < count && i < components_.size(); i++) {
            Component* c = components_[i];
            if (!c->started() || !c->isActiveAndEnabled()) continue;
            Call(&c->gameObject(), [&] { c->FixedUpdate(); });
        }
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
}

void World::RunUpdates(bool late) {
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); i++) {
        Component* c = components_[i];
        if (!c->started() || !c->isActiveAndEnabled()) continue;
        // A component made since the start of this frame gets its first Update in the next one,
        // including those of a scene just built. Its LateUpdate may still run in this frame once
        // it has started.
        if (!late && c->serial() > frameStartSerial_) continue;
        Call(&c->gameObject(), [&] { late ? c->LateUpdate() : c->Update(); });
    }
}

void World::DeliverFocus() {
    if (!focusPending_) return;
    // Cleared first, so a focus change made by a callback is delivered in the next frame. Only the
    // latest state is sent: losing and regaining focus between two frames gives one call with
    // true.
    focusPending_ = false;
    for (size_t i = 0; i < components_.size(); i++) {
        Component* c = components_[i];
        if (!c->isActiveAndEnabled()) continue;
        Call(&c->gameObject(), [&] { c->OnApplicationFocus(focused_); });
    }
}

void World::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusPending_ = true;
    // At once, so that fingers held when focus goes are cancelled even if it comes back before the next frame.
    if (!focused) input_.CancelAll();
}

void World::Quit() {
    if (quit_) return;
    // Set before the callbacks, so a Quit from inside one returns at once and each component hears
    // of it only once.
    quit_ = true;
    for (size_t i = 0; i < components_.size(); i++) {
        Component* c = components_[i];
        if (!c->isActiveAndEnabled()) continue;
        Call(&c->gameObject(), [&] { c->OnApplicationQuit(); });
    }
}

void World::Redraw() {
    // Draws the present state again without moving time or running updates.
    MakeCurrent();
    for (Service* s : serviceOrder_) Call(nullptr, [&] { s->Draw(*this); });
}

// --- Scenes

void World::LoadScene(int index) {
    // Only noted here; SwitchScene acts on it at the start of the next frame, so the caller's
    // objects live on until then. The latest request wins, and a running asynchronous load is
    // dropped without being marked done.
    requestedScene_ = index;
    asyncLoad_.reset();
}

void World::LoadScene(std::string_view name) {
    if (!scenes_) throw CheckedError("no scenes to load from");
    int index = scenes_->SceneIndex(name);
    if (index < 0) throw CheckedError("no scene named " + std::string(name));
    LoadScene(index);
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(int index) {
    requestedScene_ = -1;
    asyncLoad_ = std::make_shared<SceneLoad>();
    asyncLoad_->index = index;
    // Shared with the caller, who can watch the progress while the world updates it.
    return asyncLoad_;
}

std::string World::activeSceneName() const { return scenes_ ? scenes_->SceneName(activeScene_) : std::string(); }

void World::UnloadScene() {
    // A copy, because callbacks run by Destroy may add or move roots.
    std::vector<Object*> roots = roots_;
    for (Object* r : roots) {
        if (r->scene != Object::kPersistent) Destroy(*r);
    }
    // Swept at once, so the old objects' OnDestroy calls are over before services clear up and new
    // objects appear.
    Sweep();
    for (Service* s : serviceOrder_) Call(nullptr, [&] { s->SceneUnloaded(*this); });
}

void World::SwitchScene() {
    int index = -1;
    if (requestedScene_ >= 0) {
        index = requestedScene_;
        requestedScene_ = -1;
        if (scenes_) {
            // A plain load does all the preparation within this frame, blocking until it is
            // complete.
            while (scenes_->Prepare(index) < 1) {
            }
        }
    } else if (asyncLoad_) {
        // One slice per frame; the old scene keeps running until the progress reaches 1.
        if (scenes_) asyncLoad_->progress = scenes_->Prepare(asyncLoad_->index);
        if (scenes_ && asyncLoad_->progress < 1) return;
        index = asyncLoad_->index;
        asyncLoad_->progress = 1;
        asyncLoad_->isDone = true;
        asyncLoad_.reset();
    }
    if (index < 0 || !scenes_) return;
    UnloadScene();
    // Set after the old scene has gone and before Build, because CreateObject stamps new root
    // objects with it.
    activeScene_ = index;
    time_.timeSinceLevelLoad = 0;
    Call(nullptr, [&] { scenes_->Build(index, *this); });
}

void World::Frame(float realSeconds) {
    MakeCurrent();
    // Negative time counts as zero, and a long stall is cut to maxDeltaTime so the game does not
    // leap ahead.
    float dt = std::clamp(realSeconds, 0.0f, Time::maxDeltaTime);
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    // With timeScale 0, game time stands still while the unscaled time below goes on, which
    // RealSeconds relies on.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.timeSinceLevelLoad += time_.deltaTime;
    // Taken before the scene switch, so components built by it count as new in RunUpdates.
    frameStartSerial_ = serial_;

    // 1. Scene change, host messages, focus, touches.
    SwitchScene();
    input_.BeginFrame();
    // Services take in host messages before focus is delivered and before any component starts or
    // updates.
    for (Service* s : serviceOrder_) Call(nullptr, [&] { s->BeginFrame(*this); });
    DeliverFocus();
    // 2.
    RunStarts();
    // 3.
    RunFixedSteps();
    // 4.
    for (Service* s : serviceOrder_) Call(nullptr, [&] { s->WidgetInput(*this); });
    // 5.
    RunUpdates(false);
    // 6.
    RunTimers();
    // After the updates and timers, so a condition waited on with Until sees what they changed in
    // this frame.
    RunRoutines(false);
    for (Service* s : serviceOrder_) Call(nullptr, [&] { s->Animate(*this); });
    // 7.
    Sweep();
    // Starts components created during the updates, so they can take part in the late updates of
    // this same frame.
    RunStarts();
    // 8.
    RunUpdates(true);
    for (Service* s : serviceOrder_) Call(nullptr, [&] { s->Draw(*this); });
    // 9.
    RunRoutines(true);
}

}  // namespace engine
