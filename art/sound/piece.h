// A piece being played: parts are played into one take, with a room behind them, and come round the seam when the
// piece loops.
#pragma once

#include <vector>

#include "art/sound/instruments.h"
#include "art/sound/random.h"
#include "art/sound/reverb.h"
#include "art/sound/score.h"
#include "art/sound/sound.h"

namespace art::sound {

class Piece {
public:
    // A loop is exactly `beats` long; a one-shot piece runs on for its last notes and the room's tail.
    Piece(int rate, double bpm, double beats, bool loops);

    double Seconds(double beats) const { return beats * 60.0 / bpm_; }
    // `room` is the share of the part sent to the room. Each note is struck a little harder or softer than written.
    void Play(const std::vector<Note>& notes, const Instrument& instrument, double gain, double room = 0.2);
    Sound Mixdown(const Room& room) const;

private:
    void Add(Sound& bus, const Sound& note, double at, double gain) const;

    double bpm_;
    bool loops_;
    Sound dry_, wet_;
    Random touch_{1};  // players never strike two notes quite alike
};

}  // namespace art::sound
