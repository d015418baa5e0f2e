// The sound service: the device, the clips and the mixer's channels.
//
// The device is opened once; without one the game runs silent and says so once in the log. Silent or not, sources
// keep time the same way (on unscaled game time), so `isPlaying` and everything the game decides from it do not
// depend on the machine. Losing focus pauses every channel; regaining it resumes them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/service.h"

namespace engine {

class AudioSource;

// A sound on a mixer channel; the token tells whether the channel still plays this sound or has moved on.
struct Voice {
    int channel = -1;
    uint64_t token = 0;
};

class Audio : public Service {
public:
    // `driver` picks SDL's audio driver (null: the system's choice); an empty one opens no device on purpose.
    explicit Audio(const char* driver = nullptr);
    ~Audio() override;

    bool silent() const { return !open_; }
    // The clip "NAME" (sounds/NAME.wav) or "path/to/file.wav", loaded at its first use; a checked error naming the
    // file when no resource root has it or it is not a readable WAV file.
    std::shared_ptr<AudioClip> Clip(std::string_view name);

    // The listener's volume, from 0 to 1, over every source.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // For sources.
    // From `from` seconds into the clip; a loop starts each pass there.
    Voice Play(const AudioClip& clip, float volume, bool loop, float from = 0);
    void Stop(const Voice& voice);
    void SetPaused(const Voice& voice, bool paused);
    void SetVolume(const Voice& voice, float volume);
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    void BeginFrame(World& world) override;
    void Animate(World& world) override;

private:
    bool Owns(const Voice& voice) const;
    void PauseDevice(bool paused);
    Mix_Chunk* ChunkFrom(const AudioClip& clip, float from);

    bool open_ = false;
    bool focused_ = true;
    float volume_ = 1;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<uint64_t> channelTokens_;
    std::vector<bool> pausedByFocus_;
    std::vector<AudioSource*> sources_;
    // Clips played from a point on: views into the clip's samples, freed before the clips.
    std::map<std::pair<const AudioClip*, uint32_t>, Mix_Chunk*> tails_;
    uint64_t nextToken_ = 0;
};

}  // namespace engine
