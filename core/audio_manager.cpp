/*
 * Applies and stores the two volumes, creates the sound and music players when they are needed,
 * and passes requests on to them. A volume setter clamps and writes the value first, then either
 * updates a live player or, if the value is audible, goes to CreatePlayers, which reads the
 * volumes back from the save. Requests made while a player does not exist are dropped, not queued,
 * so InitialAudio or an audible setter has to run before the first sound that is to be heard.
 */
#include "core/audio_manager.h"

#include <algorithm>

#include "core/game_store.h"
#include "core/music_play.h"
#include "core/sound_play.h"
#include "platform/data/templates.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(AudioManager);

void AudioManager::Awake() {
    // The first manager to wake takes the handle; a later one does not replace it while it is set.
    if (!Instance) Instance = this;
}

// At the first main-table visit of a run.
void AudioManager::InitialAudio() {
    if (world().device().systemMemoryMB < LowMemoryMB) {
        // Zero is below AudibleVolume, so neither call creates a player; both overwrite whatever
        // volume was stored.
        SetSoundVolum(0);
        SetMusicVolum(0);
        return;
    }
    GameStore store = GameStore::Of(world());
    // Only a missing key gets its default, so a stored volume, even 0, is kept.
    if (!store.Has(Key::SoundVol)) SetSoundVolum(float(KeyInfo(Key::SoundVol).value));
    if (!store.Has(Key::MusicVol)) SetMusicVolum(float(KeyInfo(Key::MusicVol).value));
    // Runs for a stored volume of 0 as well, and creates nothing again if a setter above has just
    // made the players.
    CreatePlayers();
}

float AudioManager::SoundVolum() const { return GameStore::Of(world()).GetFloat(Key::SoundVol); }
float AudioManager::MusicVolum() const { return GameStore::Of(world()).GetFloat(Key::MusicVol); }

void AudioManager::SetSoundVolum(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Must come before CreatePlayers, which gives a new player the stored volume and never sees
    // this argument.
    GameStore::Of(world()).SetFloat(Key::SoundVol, value, false);
    if (auto* sound = soundPlay.ifAlive()) {
        sound->UpdateLoopVolume(value);
    } else if (value > AudibleVolume) {
        CreatePlayers();
    }
    GameStore::Of(world()).Save();
}

void AudioManager::SetMusicVolum(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    GameStore::Of(world()).SetFloat(Key::MusicVol, value, false);
    if (auto* music = musicPlay.ifAlive()) {
        music->UpdateLoopVolume(value);
    } else if (value > AudibleVolume) {
        CreatePlayers();
    }
    GameStore::Of(world()).Save();
}

// Raising either volume creates both missing players.
void AudioManager::CreatePlayers() {
    if (!soundPrb) {
        soundPrb = engine::Templates::Instantiate("Sound", world(), gameObject().handle());
        soundPlay = soundPrb->GetComponent<SoundPlay>();
        if (soundPlay) soundPlay->UpdateLoopVolume(SoundVolum());
    }
    if (!musicPrb) {
        musicPrb = engine::Templates::Instantiate("Music", world(), gameObject().handle());
        musicPlay = musicPrb->GetComponent<MusicPlay>();
        if (musicPlay) musicPlay->UpdateLoopVolume(MusicVolum());
    }
}

void AudioManager::Play(AudioType type) {
    if (AudioManager* audio = Instance.ifAlive()) audio->PlaySound(type);
}
void AudioManager::Stop(AudioType type) {
    if (AudioManager* audio = Instance.ifAlive()) audio->StopSound(type);
}
void AudioManager::PlaySound(AudioType type) {
    if (auto* sound = soundPlay.ifAlive()) sound->PlaySound(type);
}
void AudioManager::StopSound(AudioType type) {
    if (auto* sound = soundPlay.ifAlive()) sound->StopSound(type);
}
void AudioManager::StopAllSounds() {
    if (auto* sound = soundPlay.ifAlive()) sound->StopAllSounds();
}
void AudioManager::PlayMusic(AudioType type) {
    if (auto* music = musicPlay.ifAlive()) music->PlayMusic(type);
}
void AudioManager::StopMusic(AudioType type) {
    if (auto* music = musicPlay.ifAlive()) music->StopMusic(type);
}
void AudioManager::StopAllMusics() {
    if (auto* music = musicPlay.ifAlive()) music->StopAllMusics();
}
