// Sound and music: every request of the game names an `AudioType` and goes through the one `AudioManager`.
//
// It keeps the two volumes in the save and creates the players ("Sound" and "Music" templates) under its own
// long-lived object when the main table first starts in a run; devices with little memory get no players, so every
// request does nothing there, unless the player raises a volume in the settings.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class SoundPlay;
class MusicPlay;

class AudioManager : public engine::Component {
public:
    enum class AudioType {
        S_Page,
        S_Window,
        S_Button,
        S_Door,
        S_Boom,
        S_Car,
        S_Brake,
        S_CTStart,
        S_CTMachine,
        S_Elevator,
        S_Dust,
        S_GameStart,
        S_Knife,
        S_Open,
        S_Heart,
        S_Lazer,
        S_Drop,
        S_Emergency,
        S_Electric,
        S_Electric2,
        S_Cash,
        S_Right,
        S_Hammer,
        S_Spray,
        S_Saw,
        S_DropMeat,
        S_ElecSaw,
        S_Drill,
        S_Energy,
        M_MainTable,
        M_Play,
        M_Lose,
        M_Win
    };
    static constexpr int LowMemoryMB = 400;        // below it the game plays no audio by default
    static constexpr float AudibleVolume = 0.01f;  // raising a volume above it creates the players

    static inline engine::Handle<AudioManager> Instance;

    void Awake() override;

    void InitialAudio();
    float SoundVolum() const;
    void SetSoundVolum(float value);
    float MusicVolum() const;
    void SetMusicVolum(float value);

    // A sound through the running manager, and nothing where there is none (a scene or a test without one).
    static void Play(AudioType type);
    static void Stop(AudioType type);

    void PlaySound(AudioType type);
    void StopSound(AudioType type);
    void StopAllSounds();
    void PlayMusic(AudioType type);
    void StopMusic(AudioType type);
    void StopAllMusics();

    engine::Handle<engine::Object> soundPrb, musicPrb;
    engine::Handle<SoundPlay> soundPlay;
    engine::Handle<MusicPlay> musicPlay;

private:
    void CreatePlayers();
};
