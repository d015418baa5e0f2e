// An engine service (physics, drawing, widgets, clips, sound) hooks into the frame at fixed points.
//
// The frame, as `World::Frame` runs it:
//   1. a requested scene change; host messages, focus and touches (BeginFrame)
//   2. starts
//   3. fixed steps of 0.02 s: FixedStep (physics), then AfterFixedStep (trigger contacts), then FixedUpdate
//   4. WidgetInput: press, drag, release, click
//   5. updates, in order of creation
//   6. delayed calls, waiting routines, then Animate (clips and their events, tweens, particles)
//   7. the sweep of destroyed objects, then starts again
//   8. late updates, then Draw
//   9. end-of-frame routines
#pragma once

namespace engine {

class World;

class Service {
public:
    virtual ~Service() = default;
    virtual void BeginFrame(World&) {}
    virtual void FixedStep(World&, float /*dt*/) {}
    virtual void AfterFixedStep(World&) {}
    virtual void WidgetInput(World&) {}
    virtual void Animate(World&) {}
    virtual void Draw(World&) {}
    // After the objects of the old scene have been swept, before the new scene's objects are made.
    virtual void SceneUnloaded(World&) {}
};

}  // namespace engine
