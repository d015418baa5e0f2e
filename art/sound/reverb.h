// A light room: four damped combs and two all-passes, mono.
#pragma once

#include "art/sound/sound.h"

namespace art::sound {

struct Room {
    double size = 0.5;     // 0 a cupboard, 1 a hall
    double damping = 0.5;  // how quickly the highs die
    double wet = 0.15;     // share of the room in the result
};

// Adds the room to a one-shot sound, lengthening it by the room's tail.
Sound& Reverberate(Sound& sound, const Room& room);
// Adds the room to a loop as it sounds when played round and round: the tail of its end rings into its start.
Sound& ReverberateLoop(Sound& loop, const Room& room);

}  // namespace art::sound
