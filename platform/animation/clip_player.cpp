// Advancing a clip's state: its time, the events it passes and the values it writes.
#include <algorithm>
#include <cmath>

#include "platform/animation/animation.h"
#include "platform/animation/clip_binding.h"
#include "platform/animation/material_target.h"
#include "platform/animation/method_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

WrapMode ModeOf(const AnimationState& s, WrapMode fallback) {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    return fallback != WrapMode::Default ? fallback : s.clip()->wrapMode;
}

// Where in the clip an unwrapped time falls.
float LocalTime(float time, float length, WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop: return Repeat(time, length);
        case WrapMode::PingPong: return PingPong(time, length);
        default: return std::clamp(time, 0.0f, length);
    }
}

// The events that playback meets going from `from` to `to` (unwrapped times), in the order it meets them. Each
// pass of a looping clip meets each event once; `withStart` takes events at `from` itself too.
std::vector<const ClipEvent*> EventsBetween(const AnimationClip& clip, WrapMode mode, float from, float to,
                                            bool withStart) {
    struct Meeting {
        double at;
        size_t index;
    };
    std::vector<Meeting> met;
    double lo = std::min(from, to), hi = std::max(from, to), length = clip.length;
    auto inside = [&](double u) {
        bool atStart = u == double(from);
        if (atStart) return withStart;
        return u >= lo && u <= hi;
    };
    bool wraps = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    long first = wraps ? long(std::floor(lo / length)) - 1 : 0, last = wraps ? long(std::floor(hi / length)) + 1 : 0;
    for (long k = first; k <= last; k++) {
        for (size_t i = 0; i < clip.events.size(); i++) {
            double e = clip.events[i].time;
            double u = !wraps ? e : k * length + (mode == WrapMode::PingPong && (k & 1) ? length - e : e);
            if (inside(u)) met.push_back({u, i});
        }
    }
    bool forward = to >= from;
    std::sort(met.begin(), met.end(), [&](const Meeting& a, const Meeting& b) {
        if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
        return forward ? a.index < b.index : a.index > b.index;
    });
    // A ping-pong turn meets the event at the turning point from both passes: once is enough.
    met.erase(std::unique(met.begin(), met.end(),
                          [](const Meeting& a, const Meeting& b) {
                              return a.index == b.index && std::abs(a.at - b.at) < 1e-6;
                          }),
              met.end());
    std::vector<const ClipEvent*> events;
    for (auto& m : met) events.push_back(&clip.events[m.index]);
    return events;
}

vec3 Merge(vec3 base, const float* v, int component) {
    if (component < 0) return {v[0], v[1], v[2]};
    base[component] = v[0];
    return base;
}

}  // namespace

void Animation::Advance(float dt) {
    for (size_t i = 0; i < states_.size(); i++) {
        if (states_[i]->enabled) Step(*states_[i], dt);
    }
}

void Animation::Step(AnimationState& state, float dt) {
    const AnimationClip& clip = *state.clip();
    WrapMode mode = ModeOf(state, wrapMode);
    float from = state.time, to = from + dt * state.speed;
    bool finished = mode == WrapMode::Once && ((state.speed > 0 && to >= clip.length) || (state.speed < 0 && to <= 0));
    auto events = EventsBetween(clip, mode, from, to, state.fromStart);
    state.fromStart = false;
    state.time = to;
    SampleState(state);
    if (finished) {
        state.enabled = false;
        state.time = 0;
    }
    int plays = state.plays;
    for (const ClipEvent* e : events) {
        // A handler may stop or restart this clip, or destroy the object: later events then no longer happen.
        if (life()->destroyed || state.plays != plays) return;
        world().Call(&gameObject(), [&] {
            if (!MethodRegistry::Call(gameObject(), e->function)) {
                throw CheckedError("clip " + clip.name + ": no component has the method " + e->function);
            }
        });
    }
}

void Animation::Sample() {
    for (auto& s : states_) {
        if (s->enabled) SampleState(*s);
    }
}

void Animation::Sample(const std::string& name) { SampleState((*this)[name]); }

namespace {

using Turns = std::vector<std::pair<Object*, vec3>>;

void SetMaterial(Component* target, const Curve& c, const float* v) {
    bool isFloat = c.property == ClipProperty::MaterialFloat;
    Color color{v[0], v[1], v[2], isFloat ? 1 : v[3]};
    if (auto* t = dynamic_cast<MaterialTarget*>(target)) {
        return isFloat ? t->SetMaterialFloat(c.materialName, v[0]) : t->SetMaterialColor(c.materialName, color);
    }
    if (auto* r = dynamic_cast<Renderer*>(target)) {
        Material& m = r->material();
        return isFloat ? m.SetFloat(c.materialName, v[0]) : m.SetColor(c.materialName, color);
    }
}

// Writes one curve's value; turns are only gathered, per object, to be written once.
void Apply(const ClipBinding& b, float time, Turns& turns) {
    Object* o = b.target.ifAlive();
    if (!o) return;
    const Curve& c = *b.curve;
    float v[4];
    c.Evaluate(time, v);
    Transform& tr = o->transform();
    switch (c.property) {
        case ClipProperty::Position: return tr.SetLocalPosition(Merge(tr.localPosition(), v, c.component));
        case ClipProperty::Scale: return tr.SetLocalScale(Merge(tr.localScale(), v, c.component));
        case ClipProperty::Active: return o->SetActive(v[0] > 0.5f);
        case ClipProperty::MaterialFloat:
        case ClipProperty::MaterialColor: return SetMaterial(b.material.ifAlive(), c, v);
        case ClipProperty::EulerAngles: {
            auto it = std::find_if(turns.begin(), turns.end(), [&](auto& e) { return e.first == o; });
            if (it == turns.end()) it = turns.insert(turns.end(), {o, b.rest});
            it->second = Merge(it->second, v, c.component);
        }
    }
}

}  // namespace

void Animation::SampleState(AnimationState& state) {
    if (!state.bound) BindState(state);
    float t = LocalTime(state.time, state.length(), ModeOf(state, wrapMode));
    // Curves of single angles would fight each other through the read-back of Euler angles, so each object's turn
    // is put together first and written once.
    Turns turns;
    for (const ClipBinding& b : state.bindings()) Apply(b, t, turns);
    for (auto& [o, euler] : turns) o->transform().SetLocalEulerAngles(euler);
}

}  // namespace engine
