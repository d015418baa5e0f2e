// The music player: the main table's track is set in the "Music" template; the operation, win and loss tracks are
// made from their templates ("B_Game", "B_Win", "B_Lose") under the music object the first time they play.
// The main table's and the operation's tracks loop until stopped; win and loss play once to their end.
#pragma once

#include <vector>

#include "core/audio_manager.h"
#include "platform/scene/component.h"

namespace engine {
class AudioSource;
}

class MusicPlay : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    void PlayMusic(AudioManager::AudioType type);
    void StopMusic(AudioManager::AudioType type);
    void StopAllMusics();
    void UpdateLoopVolume(float volume);

    engine::Handle<engine::AudioSource> M_MainTable, M_Play, M_Win, M_Lose;
    std::vector<engine::Handle<engine::AudioSource>> loopMusicList;
    engine::Handle<engine::AudioSource> audioToPlay;

private:
    // The track of a music type, made from its template when it is missing; none for other types.
    engine::Handle<engine::AudioSource> TrackOf(AudioManager::AudioType type, bool create);
};
