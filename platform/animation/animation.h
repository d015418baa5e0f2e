// Plays clips on its object: clips by name, one default clip, per clip a state with its own time and speed.
//
// Clips advance in the frame's clip step (after updates and routines) by the scaled frame time times the state's
// speed. A clip's events fire once each time its time passes them, in either direction, and also at the time a
// clip starts from: so once per pass of a looping clip, whatever the frame rate. They call the named method on
// every component of this object that has it (see method_registry.h).
//
// `Play` plays a clip from its state's time and stops the others; a clip that plays once stops at its end and
// rewinds to 0, leaving the objects as at the end. `Stop` stops and rewinds. Setting a state's time does not fire
// the events in between.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace engine {

class AnimationSystem;
struct ClipBinding;

class AnimationState {
public:
    AnimationState(std::string name, ClipRef clip);
    ~AnimationState();

    const std::string& name() const { return name_; }
    const ClipRef& clip() const { return clip_; }
    float length() const { return clip_->length; }
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;  // the clip's own unless set
    bool enabled = false;                   // playing
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float t) { time = t * length(); }

    // For the engine.
    bool fromStart = false;  // events at the current time fire at the next step too
    int plays = 0;           // rises at each start and stop, so that events stop when a handler restarts the clip
    std::vector<ClipBinding>& bindings() { return bindings_; }
    bool bound = false;

private:
    std::string name_;
    ClipRef clip_;
    std::vector<ClipBinding> bindings_;
};

class Animation : public Component {
public:
    Animation();
    ~Animation() override;
    void Bind(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    ClipRef clip;                // the default clip
    std::vector<ClipRef> clips;  // every clip it can play, by name
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // for states that have none of their own

    // False when there is no clip of that name.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // The state of a clip; a checked error for a name that it does not have.
    AnimationState& operator[](const std::string& name);
    AnimationState* Find(const std::string& name);
    void AddClip(ClipRef clip, const std::string& name = {});
    // Puts the objects where the playing clips say, now; or where one clip says at its state's time, playing or not.
    void Sample();
    void Sample(const std::string& name);

    // For the clip step.
    void Advance(float dt);

private:
    void MakeStates();
    void BindState(AnimationState& state);
    void SampleState(AnimationState& state);
    void Step(AnimationState& state, float dt);

    std::vector<std::unique_ptr<AnimationState>> states_;
    AnimationSystem* system_ = nullptr;
};

}  // namespace engine
