// The band: each instrument plays one note of `seconds` held length, and returns it with its natural ring-out.
#pragma once

#include <functional>

#include "art/sound/sound.h"

namespace art::sound {

using Instrument = std::function<Sound(int rate, double hz, double seconds, double velocity)>;

// Pitched.
Sound Marimba(int rate, double hz, double seconds, double velocity);  // warm wooden bars
Sound Bell(int rate, double hz, double seconds, double velocity);     // glockenspiel, for sparkle
Sound Keys(int rate, double hz, double seconds, double velocity);     // soft electric piano
Sound Pluck(int rate, double hz, double seconds, double velocity);    // small nylon-strung guitar
Sound Ocarina(int rate, double hz, double seconds, double velocity);  // breathy round lead
Sound Bass(int rate, double hz, double seconds, double velocity);     // round plucked bass
Sound Pad(int rate, double hz, double seconds, double velocity);      // slow warm strings
Sound Horn(int rate, double hz, double seconds, double velocity);     // soft brass for fanfares

// Percussion; the pitch is ignored.
Sound Kick(int rate, double hz, double seconds, double velocity);
Sound Brush(int rate, double hz, double seconds, double velocity);  // soft snare
Sound Shaker(int rate, double hz, double seconds, double velocity);
Sound Block(int rate, double hz, double seconds, double velocity);  // wood block

}  // namespace art::sound
