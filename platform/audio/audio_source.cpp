/*
 * Keeps a source's playing state and its place in the clip, and passes the audible part to the
 * sound service. The clock moves only through Advance, which the service calls for sources
 * registered with it, so playing registers the source first. The main sound has one voice,
 * replaced at each start, while one-shots have voices of their own and no effect on the clock.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void FieldTraits<std::shared_ptr<AudioClip>>::Load(std::shared_ptr<AudioClip>& clip, DataReader& reader) {
    // Null and an empty name both mean no clip, and neither needs a sound service.
    if (reader.IsNull()) return clip.reset();
    std::string name = reader.String();
    if (name.empty()) return clip.reset();
    Audio* audio = World::hasCurrent() ? World::current().Find<Audio>() : nullptr;
    if (!audio) reader.Fail("no sound service to load the clip " + name + " with");
    try {
        clip = audio->Clip(name);
    } catch (const CheckedError& e) {
        reader.Fail(std::string("a sound: ") + e.what());
    }
}

void AudioSource::Bind(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
}

// A world without a sound service (a test of something else) has sources that never play.
Audio* AudioSource::service() const { return world().Find<Audio>(); }

AudioSource::~AudioSource() {
    // The service holds plain pointers to its sources, so none may outlive its entry there.
    if (registered_) registered_->Remove(*this);
}

void AudioSource::Register() {
    if (registered_) return;
    registered_ = service();
    if (registered_) registered_->Add(*this);
}

void AudioSource::OnEnable() {
    Register();
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Voices are stopped while registered_ still points to the service; it is cleared last.
    Stop();
    for (auto& v : oneShots_) registered_->Stop(v);
    oneShots_.clear();
    if (registered_) registered_->Remove(*this);
    registered_ = nullptr;
}

void AudioSource::Play() { PlayFrom(0); }

void AudioSource::PlayFrom(float seconds) {
    // This also resets the pause and the clock, so playing again restarts the clip instead of
    // layering it.
    Stop();
    Audio* audio = service();
    if (!clip || !audio) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("{}: a sound source that is off cannot play {}", gameObject().path(), clip->name());
        return;
    }
    Register();
    seconds = std::clamp(seconds, 0.0f, clip->length());
    // The voice may be empty, when silent or with every channel busy. The source counts as playing
    // all the same and ends on time by its clock.
    voice_ = audio->Play(*clip, volume, loop, seconds);
    time_ = seconds;
    playing_ = true;
}

void AudioSource::Stop() {
    if (playing_ && registered_) registered_->Stop(voice_);
    voice_ = {};
    playing_ = paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    registered_->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    registered_->SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    Register();
    if (!oneShot || !registered_) return;
    std::erase_if(oneShots_, [](const Voice& v) { return v.channel < 0; });
    // The volume is fixed here: SetVolume later reaches only the main voice.
    oneShots_.push_back(registered_->Play(*oneShot, volume * volumeScale, false));
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (playing_) registered_->SetVolume(voice_, v);
}

void AudioSource::Advance(float seconds) {
    if (!playing_ || paused_ || !clip) return;
    time_ += seconds;
    if (time_ < clip->length()) return;
    if (loop && clip->length() > 0) {
        // The overshoot carries into the next pass: in a 2 second clip, 1.9 plus 0.3 continues at
        // 0.2. A clip of zero length takes the other branch, which avoids a division by zero.
        time_ = std::fmod(time_, clip->length());
    } else {
        playing_ = false;
        time_ = 0;
        voice_ = {};
    }
}

}  // namespace engine
