// The sound player: one audio source per sound effect, set in the "Sound" template. Looping sounds that have been
// started and not stopped are kept in a list, so that a change of volume and a scene change reach them.
#pragma once

#include <vector>

#include "core/audio_manager.h"
#include "platform/scene/component.h"

namespace engine {
class AudioSource;
}

class SoundPlay : public engine::Component {
public:
    static constexpr float ElevatorSeconds = 1.8f;  // the elevator's sound is cut here
    static constexpr float BrakeLeadIn = 0.2f;      // the brake starts this far into its clip

    void Bind(engine::Fields& fields) override;

    void PlaySound(AudioManager::AudioType type);
    void StopSound(AudioManager::AudioType type);
    void StopAllSounds();
    // Every looping sound takes the new volume, without its own factor.
    void UpdateLoopVolume(float volume);

    // The source of a sound; none for a type without one.
    engine::Handle<engine::AudioSource> SourceOf(AudioManager::AudioType type) const;
    static float FactorOf(AudioManager::AudioType type);

    engine::Handle<engine::AudioSource> S_Button, S_Page, S_Window, S_Door, S_Boom, S_Car, S_Machine, S_CTStart,
        S_Elevator, S_Brake, S_Dust, S_GameStart, S_Knife, S_Open, S_Heart, S_Laser, S_Drop, S_Electric, S_Electric2,
        S_Cash, S_Right, S_Hammer, S_Spray, S_ElecSaw, S_Saw, S_Drill, S_Energy, S_DropMeat;
    std::vector<engine::Handle<engine::AudioSource>> loopSoundSource;
    engine::Handle<engine::AudioSource> audioToPlay;
};
