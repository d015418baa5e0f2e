/*
 * Plays, stops and sets the volume of sound effects by type. PlaySound and StopSound find the
 * source through SourceOf, and an empty handle ends the call without effect. A looping source also
 * enters loopSoundSource when it is started. StopAllSounds and UpdateLoopVolume work on that list
 * alone, so a one-shot sound that is not in it plays on to its end at the volume it began with.
 */
#include "core/sound_play.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/scene/fields.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(SoundPlay);

using Type = AudioManager::AudioType;

// A source needs both an entry here and a case in SourceOf: the entry ties the member to its field
// name, and without the case PlaySound cannot reach it.
void SoundPlay::Bind(engine::Fields& fields) {
    fields("S_Button", S_Button);
    fields("S_Page", S_Page);
    fields("S_Window", S_Window);
    fields("S_Door", S_Door);
    fields("S_Boom", S_Boom);
    fields("S_Car", S_Car);
    fields("S_Machine", S_Machine);
    fields("S_CTStart", S_CTStart);
    fields("S_Elevator", S_Elevator);
    fields("S_Brake", S_Brake);
    fields("S_Dust", S_Dust);
    fields("S_GameStart", S_GameStart);
    fields("S_Knife", S_Knife);
    fields("S_Open", S_Open);
    fields("S_Heart", S_Heart);
    fields("S_Laser", S_Laser);
    fields("S_Drop", S_Drop);
    fields("S_Electric", S_Electric);
    fields("S_Electric2", S_Electric2);
    fields("S_Cash", S_Cash);
    fields("S_Right", S_Right);
    fields("S_Hammer", S_Hammer);
    fields("S_Spray", S_Spray);
    fields("S_ElecSaw", S_ElecSaw);
    fields("S_Saw", S_Saw);
    fields("S_Drill", S_Drill);
    fields("S_Energy", S_Energy);
    fields("S_DropMeat", S_DropMeat);
    fields("loopSoundSource", loopSoundSource);
}

// Two types are spelled differently from their members: S_CTMachine maps to S_Machine and S_Lazer
// to S_Laser.
engine::Handle<engine::AudioSource> SoundPlay::SourceOf(Type type) const {
    switch (type) {
        case Type::S_Page: return S_Page;
        case Type::S_Window: return S_Window;
        case Type::S_Button: return S_Button;
        case Type::S_Door: return S_Door;
        case Type::S_Boom: return S_Boom;
        case Type::S_Car: return S_Car;
        case Type::S_Brake: return S_Brake;
        case Type::S_CTStart: return S_CTStart;
        case Type::S_CTMachine: return S_Machine;
        case Type::S_Elevator: return S_Elevator;
        case Type::S_Dust: return S_Dust;
        case Type::S_GameStart: return S_GameStart;
        case Type::S_Knife: return S_Knife;
        case Type::S_Open: return S_Open;
        case Type::S_Heart: return S_Heart;
        case Type::S_Lazer: return S_Laser;
        case Type::S_Drop: return S_Drop;
        case Type::S_Electric: return S_Electric;
        case Type::S_Electric2: return S_Electric2;
        case Type::S_Cash: return S_Cash;
        case Type::S_Right: return S_Right;
        case Type::S_Hammer: return S_Hammer;
        case Type::S_Spray: return S_Spray;
        case Type::S_Saw: return S_Saw;
        case Type::S_DropMeat: return S_DropMeat;
        case Type::S_ElecSaw: return S_ElecSaw;
        case Type::S_Drill: return S_Drill;
        case Type::S_Energy: return S_Energy;
        default: return {};  // S_Emergency has no source, and music is not played here
    }
}

// The car hums under the scene and buttons click softly; everything else plays at the sound volume.
float SoundPlay::FactorOf(Type type) {
    if (type == Type::S_Car) return 0.2f;
    if (type == Type::S_Button) return 0.7f;
    return 1;
}

namespace {
// The handle is taken by value, so the coroutine holds its own copy across the wait. The source
// may be destroyed meanwhile, which is why it is looked up only afterwards.
engine::Routine StopLater(engine::Handle<engine::AudioSource> source, float seconds) {
    co_await engine::Seconds(seconds);
    if (auto* s = source.ifAlive()) s->Stop();
}
}  // namespace

void SoundPlay::PlaySound(Type type) {
    audioToPlay = SourceOf(type);
    engine::AudioSource* source = audioToPlay.ifAlive();
    if (!source) return;
    // A loop that is already sounding is left alone, so repeated calls neither restart it nor
    // touch its volume.
    if (source->loop) {
        if (source->isPlaying()) return;
        // A loop can have ended without StopSound and still be listed, so the search prevents a
        // second entry for the same source.
        if (std::find(loopSoundSource.begin(), loopSoundSource.end(), audioToPlay) == loopSoundSource.end()) {
            loopSoundSource.push_back(audioToPlay);
        }
    }
    if (type == Type::S_Elevator) StartRoutine(StopLater(audioToPlay, ElevatorSeconds));
    // Without an AudioManager the base volume is 1. With a sound volume of 0.5 the car plays at
    // 0.5 * 0.2 = 0.1 and the button at 0.35.
    float volume = AudioManager::Instance ? AudioManager::Instance->SoundVolum() : 1;
    source->SetVolume(volume * FactorOf(type));
    // From the start, so that a sound still playing starts again; the brake skips its lead-in.
    source->PlayFrom(type == Type::S_Brake ? BrakeLeadIn : 0);
}

void SoundPlay::StopSound(Type type) {
    auto source = SourceOf(type);
    if (!source) return;
    // For a source that is not listed, such as a one-shot, this removes nothing and only the stop
    // below matters.
    std::erase(loopSoundSource, source);
    source->Stop();
}

void SoundPlay::StopAllSounds() {
    for (auto& source : loopSoundSource) {
        if (auto* s = source.ifAlive()) s->Stop();
    }
    // Emptying the list also drops handles whose source has been destroyed, which the loop above
    // skips.
    loopSoundSource.clear();
}

void SoundPlay::UpdateLoopVolume(float volume) {
    for (auto& source : loopSoundSource) {
        if (auto* s = source.ifAlive()) s->SetVolume(volume);
    }
}
