/*
 * Collects a performance on two buses, dry and wet. Play renders each note once and adds it to
 * both, and Mixdown puts a copy of the wet bus through the room before summing, so the take itself
 * stays unchanged.
 */
#include "art/sound/piece.h"

namespace art::sound {

// Seconds() reads bpm_, so bpm_ must stay declared before the two buses it sizes.
Piece::Piece(int rate, double bpm, double beats, bool loops)
    : bpm_(bpm), loops_(loops), dry_(rate, Seconds(beats)), wet_(rate, Seconds(beats)) {}

void Piece::Play(const std::vector<Note>& notes, const Instrument& instrument, double gain, double room) {
    for (const Note& note : notes) {
        // One draw a note from a shared generator, so reordering Play calls changes the
        // velocities.
        const double velocity = note.velocity * touch_.Uniform(0.88, 1.0);
        const Sound played = instrument(dry_.rate, Hz(note.pitch), Seconds(note.beats), velocity);
        Add(dry_, played, Seconds(note.beat), gain);
        if (room > 0.0) Add(wet_, played, Seconds(note.beat), gain * room);
    }
}

void Piece::Add(Sound& bus, const Sound& note, double at, double gain) const {
    if (loops_)
        MixAround(bus, note, at, gain);
    else
        Mix(bus, note, at, gain);
}

Sound Piece::Mixdown(const Room& room) const {
    Sound wet = wet_;
    Room allWet = room;
    // The dry bus already carries the direct sound, so this one must return the room alone.
    allWet.wet = 1.0;
    if (loops_)
        ReverberateLoop(wet, allWet);
    else
        Reverberate(wet, allWet);
    Sound mix = dry_;
    if (!loops_) mix.samples.resize(std::max(mix.samples.size(), wet.samples.size()));
    for (std::size_t i = 0; i < mix.samples.size() && i < wet.samples.size(); ++i) mix.samples[i] += wet.samples[i];
    return mix;
}

}  // namespace art::sound
