#include "core/audio_manager.h"

#include "platform/scene/registry.h"

ENGINE_COMPONENT(AudioManager);

// Until the players exist every request does nothing.
void AudioManager::Awake() {
    if (!Instance) Instance = this;
}
void AudioManager::InitialAudio() {}
float AudioManager::SoundVolum() const { return 0; }
void AudioManager::SetSoundVolum(float) {}
float AudioManager::MusicVolum() const { return 0; }
void AudioManager::SetMusicVolum(float) {}
void AudioManager::PlaySound(AudioType) {}
void AudioManager::StopSound(AudioType) {}
void AudioManager::StopAllSounds() {}
void AudioManager::PlayMusic(AudioType) {}
void AudioManager::StopMusic(AudioType) {}
void AudioManager::StopAllMusics() {}
void AudioManager::CreatePlayers() {}
