// Filters whose cut-off may move while they run, and a smooth drive for warmth and grit.
#pragma once

#include "art/sound/curve.h"
#include "art/sound/sound.h"

namespace art::sound {

enum class Pass { Low, Band, High };

// A two-pole state-variable filter; `resonance` is its Q: 0.7 is flat, higher rings at the cut-off.
Sound& Filter(Sound& sound, Pass pass, const Curve& hz, double resonance = 0.707);
inline Sound Filter(Sound&& sound, Pass pass, const Curve& hz, double resonance = 0.707) {
    return std::move(Filter(sound, pass, hz, resonance));
}
// Removes any offset and rumble below `hz`.
Sound& RemoveRumble(Sound& sound, double hz = 25.0);
// Soft saturation: `drive` 1 is nearly clean, higher rounds the loud parts into overtones.
Sound& Drive(Sound& sound, double drive);
inline Sound Drive(Sound&& sound, double drive) { return std::move(Drive(sound, drive)); }

}  // namespace art::sound
