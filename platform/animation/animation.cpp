/*
 * Keeps one state per playable clip and switches between them by name. States are made on demand
 * from the clip fields, and a state is bound to its target objects the first time it is played.
 * Play and Stop only change flags, time and the play count; the animation system, which the
 * component joins while enabled, advances the clips each frame.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animation_system.h"
#include "platform/animation/clip_binding.h"
#include "platform/animation/material_target.h"
#include "platform/animation/method_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Animation);

AnimationState::AnimationState(std::string name, ClipRef clip) : name_(std::move(name)), clip_(std::move(clip)) {}
// Defined here because the state holds a vector of ClipBinding, which the header only declares.
AnimationState::~AnimationState() = default;

Animation::Animation() = default;

// OnDisable clears system_, so this removes the animation only if it is still registered.
Animation::~Animation() {
    if (system_) system_->Remove(*this);
}

void Animation::Bind(Fields& fields) {
    fields("clip", clip);
    fields("clips", clips);
    fields("playAutomatically", playAutomatically);
    fields("wrapMode", wrapMode);
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
    system_ = world().Find<AnimationSystem>();
    if (system_) system_->Add(*this);
    // Before Start has run, automatic play is left to Start; this line restarts the default clip
    // when the component is enabled again later.
    if (started() && playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    if (system_) system_->Remove(*this);
    system_ = nullptr;
}

// --- States

void Animation::MakeStates() {
    auto add = [&](const ClipRef& c, const std::string& name) {
        if (!c) return;
        for (auto& s : states_) {
            if (s->name() == name) return;
        }
        states_.push_back(std::make_unique<AnimationState>(name, c));
    };
    if (clip) add(clip, clip->name);
    for (auto& c : clips) {
        if (c) add(c, c->name);
    }
}

void Animation::AddClip(ClipRef added, const std::string& name) {
    if (!added) return;
    MakeStates();
    states_.push_back(std::make_unique<AnimationState>(name.empty() ? added->name : name, added));
}

AnimationState* Animation::Find(const std::string& name) {
    MakeStates();
    for (auto& s : states_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

AnimationState& Animation::operator[](const std::string& name) {
    if (AnimationState* s = Find(name)) return *s;
    throw CheckedError("no clip " + name + " on the animation of " + gameObject().path());
}

// --- Playing

bool Animation::Play() { return clip && Play(clip->name); }

bool Animation::Play(const std::string& name) {
    AnimationState* state = Find(name);
    if (!state) return false;
    // Binding comes before the other clips are stopped: if it throws, they go on playing and this
    // state stays disabled.
    if (!state->bound) BindState(*state);
    for (auto& s : states_) {
        if (s.get() != state && s->enabled) Stop(s->name());
    }
    // A clip that is already playing is left as it is, so calling Play each frame does not restart
    // it or fire its first events again.
    if (!state->enabled) {
        state->enabled = true;
        state->fromStart = true;
        state->plays++;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) Stop(s->name());
}

void Animation::Stop(const std::string& name) {
    AnimationState* s = Find(name);
    if (!s) return;
    s->enabled = false;
    s->time = 0;
    s->plays++;
}

// Does not make states, being const; a clip without a state yet cannot be playing, so false is
// right for it.
bool Animation::IsPlaying(const std::string& name) const {
    for (auto& s : states_) {
        if (s->name() == name) return s->enabled;
    }
    return false;
}

bool Animation::isPlaying() const {
    for (auto& s : states_) {
        if (s->enabled) return true;
    }
    return false;
}

// --- Binding: a missing path, renderer or method is a data error of the clip.

void Animation::BindState(AnimationState& state) {
    const AnimationClip& c = *state.clip();
    auto fail = [&](const std::string& what) {
        throw CheckedError(fmt::format("clip {} on {}: {}", c.name, gameObject().path(), what));
    };
    // Drops what an earlier attempt left behind when it failed partway; bound is set only at the
    // very end, so the next Play binds afresh.
    state.bindings().clear();
    for (const Curve& curve : c.curves) {
        ClipBinding b{&curve, curve.path.empty() ? gameObject().handle() : transform().Find(curve.path), {}};
        if (!b.target) fail("no object at " + curve.path);
        b.rest = b.target->transform().localEulerAngles();
        if (curve.property == ClipProperty::MaterialFloat || curve.property == ClipProperty::MaterialColor) {
            for (auto& h : b.target->GetComponents<Component>()) {
                bool takes = dynamic_cast<MaterialTarget*>(h.unchecked()) || dynamic_cast<Renderer*>(h.unchecked());
                // The first component that fits wins, in the order GetComponents gives.
                if (!b.material && takes) b.material = h;
            }
            if (!b.material) fail("no renderer at " + (curve.path.empty() ? "its object" : curve.path));
        }
        state.bindings().push_back(std::move(b));
    }
    // Checked while binding, so a missing method shows when the clip is first played and not when
    // its time reaches the event.
    for (const ClipEvent& e : c.events) {
        if (!MethodRegistry::Handles(gameObject(), e.function)) fail("no component with the method " + e.function);
    }
    state.bound = true;
}

}  // namespace engine
