// What bleeding and the blood effects of the instruments ask of a particle system: whether it is pouring, and
// turning it on and off. A source pours while it plays with its emission on; switching it off lets the drops
// already in the air fall.
#pragma once

#include "platform/render/particle_system.h"

namespace bleeding {

inline bool Emitting(const engine::ParticleSystem& system) { return system.emission.enabled && system.isPlaying(); }

inline void SetEmitting(engine::ParticleSystem& system, bool on) {
    system.emission.enabled = on;
    if (on && !system.isPlaying()) system.Play();
}

// The particle system on `go` itself, for the instruments' effect children.
template <typename Handle>
void SetEmitting(const Handle& go, bool on) {
    if (!go) return;
    if (auto system = go->template GetComponent<engine::ParticleSystem>()) SetEmitting(*system, on);
}

}  // namespace bleeding
