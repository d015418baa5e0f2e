// Levels: measuring loudness, matching it, and keeping peaks below full scale.
#pragma once

#include "art/sound/sound.h"

namespace art::sound {

double Decibels(double amplitude);
double Amplitude(double decibels);

// How loud a sound seems: the RMS of its loudest 300 ms, in dB below full scale. Lows that a phone's speaker
// cannot play are left out, and short sounds are measured over the whole window, so a click counts as quieter than a
// hum of the same peak, as it sounds.
double Loudness(const Sound& sound);

// Lowers the gain just before and while a peak would pass `ceiling` dB, and recovers smoothly after.
Sound& Limit(Sound& sound, double ceiling);
// The same for a loop, whose gain runs on round its seam.
Sound& LimitLoop(Sound& loop, double ceiling);

// The last step of every recipe: scaled to `loudness` dB, peaks limited to -1 dB, and nothing below hearing.
Sound& Master(Sound& sound, double loudness, bool loops);

}  // namespace art::sound
