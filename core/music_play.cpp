/*
 * Plays, stops and sets the volume of music tracks chosen by audio type. PlayMusic gets its track
 * from TrackOf, which may create it, and enters looping tracks in loopMusicList. StopAllMusics and
 * UpdateLoopVolume walk only that list, so the win and loss tracks, which PlayMusic leaves out of
 * it, are not reached by them.
 */
#include "core/music_play.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/data/templates.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(MusicPlay);

using Type = AudioManager::AudioType;

void MusicPlay::Bind(engine::Fields& fields) {
    fields("M_MainTable", M_MainTable);
    fields("M_Play", M_Play);
    fields("M_Win", M_Win);
    fields("M_Lose", M_Lose);
    fields("loopMusicList", loopMusicList);
}

engine::Handle<engine::AudioSource> MusicPlay::TrackOf(Type type, bool create) {
    engine::Handle<engine::AudioSource>* track = nullptr;
    const char* name = nullptr;
    switch (type) {
        case Type::M_MainTable: return M_MainTable;
        case Type::M_Play: track = &M_Play, name = "B_Game"; break;
        case Type::M_Win: track = &M_Win, name = "B_Win"; break;
        case Type::M_Lose: track = &M_Lose, name = "B_Lose"; break;
        default: return {};
    }
    // StopMusic passes false here, so a track that was never made is not created just to be
    // stopped.
    if (!*track && create) {
        auto object = engine::Templates::Instantiate(name, world(), gameObject().handle());
        *track = object->GetComponentInChildren<engine::AudioSource>(true);
    }
    return *track;
}

void MusicPlay::PlayMusic(Type type) {
    audioToPlay = TrackOf(type, true);
    engine::AudioSource* track = audioToPlay.ifAlive();
    if (!track) return;
    bool loops = type == Type::M_MainTable || type == Type::M_Play;
    // Replaying a looping track must not list it twice.
    if (loops && std::find(loopMusicList.begin(), loopMusicList.end(), audioToPlay) == loopMusicList.end()) {
        loopMusicList.push_back(audioToPlay);
    }
    // Set at each play, because a track outside the list gets no later volume updates; without an
    // audio manager the volume is 1.
    track->SetVolume(AudioManager::Instance ? AudioManager::Instance->MusicVolum() : 1);
    track->Play();
}

void MusicPlay::StopMusic(Type type) {
    auto track = TrackOf(type, false);
    if (!track) return;
    std::erase(loopMusicList, track);
    track->Stop();
}

void MusicPlay::StopAllMusics() {
    for (auto& track : loopMusicList) {
        // A track may be gone while its handle is still listed, so each one is tested.
        if (auto* t = track.ifAlive()) t->Stop();
    }
    loopMusicList.clear();
}

void MusicPlay::UpdateLoopVolume(float volume) {
    for (auto& track : loopMusicList) {
        if (auto* t = track.ifAlive()) t->SetVolume(volume);
    }
}
