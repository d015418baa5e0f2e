// A component that plays a clip at its object, as the game's sounds do.
//
//     obj->GetComponent<AudioSource>()->Play();
//     source->PlayOneShot(clip, 0.5f);   // over whatever plays, without touching isPlaying
//
// `isPlaying` follows the clip on unscaled game time: a clip that does not loop stops at its end, paused time does
// not count, and the answer is the same with or without a sound device. Disabling the source stops it and its
// one-shots; with `playOnAwake` it starts whenever it is enabled.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;

    ~AudioSource() override;
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    // Plays from `seconds` into the clip, as a sound that skips its lead-in does.
    void PlayFrom(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }  // seconds into the clip
    void SetVolume(float v);

    // For the sound service: moves the clip on by `seconds` of unscaled time.
    void Advance(float seconds);

private:
    Audio* service() const;
    void Register();

    Voice voice_;
    std::vector<Voice> oneShots_;
    float time_ = 0;
    Audio* registered_ = nullptr;  // the service that advances this source
    bool playing_ = false, paused_ = false;
};

}  // namespace engine
