// The sound files of the game: RIFF WAVE, 16-bit PCM, mono.
#pragma once

#include <string>

#include "art/sound/sound.h"

namespace art::sound {

// The file's bytes; samples are rounded to the nearest step and clamped to the 16-bit range.
std::string Wav(const Sound& sound);

}  // namespace art::sound
