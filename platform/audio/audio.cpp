/*
 * Plays clips on a fixed set of SDL_mixer channels and advances the registered sources' clocks
 * each frame. Play hands out a voice, a channel with a fresh token, and later calls on that voice
 * act only while the channel still carries the token. If the device did not open, clips still load
 * with their length but without samples, and channel operations do nothing. The per-channel lists
 * are sized only when the device opens, so they may be indexed only after open_ is checked.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/audio/audio_source.h"
#include "platform/scene/handle.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

std::string ClipPath(std::string_view name) {
    // A name with a slash is used as it stands, without an added extension.
    bool isPath = name.find('/') != std::string_view::npos || name.ends_with(".wav");
    return isPath ? std::string(name) : "sounds/" + std::string(name) + ".wav";
}

// The clip's length from its header, which needs no device.
float WavLength(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes)) {
        throw CheckedError(fmt::format("{} is not a readable WAV file: {}", file, SDL_GetError()));
    }
    SDL_FreeWAV(samples);
    // The length is bytes over bytes per second: 176400 bytes of 16-bit stereo at 44100 Hz have
    // 4-byte frames and last 1 second.
    int frameBytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    return frameBytes > 0 && spec.freq > 0 ? float(bytes) / float(frameBytes * spec.freq) : 0.0f;
}

// Maps 0 to 1 onto the mixer's integer scale, where the maximum is 128, rounding to the nearest
// step: 0.7 gives 89.6, so 90.
int MixVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

Audio::Audio(const char* driver) {
    if (driver && !*driver) {
        Log::Debug("Sound is off.");
        return;
    }
    // Without a driver, a hint set earlier is cleared so that SDL chooses for itself.
    driver ? SDL_SetHint(SDL_HINT_AUDIODRIVER, driver) : SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound device ({}): the game runs silent.", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("No sound device ({}): the game runs silent.", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelTokens_.assign(kChannels, 0);
    pausedByFocus_.assign(kChannels, false);
}

Audio::~Audio() {
    if (!open_) return;
    // Channels stop before their samples are freed, and the tails go before the clips whose memory
    // they point into.
    Mix_HaltChannel(-1);
    for (auto& [key, tail] : tails_) Mix_FreeChunk(tail);
    for (auto& [name, clip] : clips_) {
        Mix_FreeChunk(clip->chunk);
        clip->chunk = nullptr;  // a source may hold the clip longer than the device lives
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> Audio::Clip(std::string_view name) {
    std::string relative = ClipPath(name);
    // The cache key is the resolved path, so "S_Knife" and "sounds/S_Knife.wav" share one clip. A
    // clip that fails to load throws before it is stored, and the next request tries again.
    if (auto it = clips_.find(relative); it != clips_.end()) return it->second;
    auto file = Resources::Find(relative);
    if (file.empty()) throw CheckedError(fmt::format("no sound {} ({})", name, relative));
    auto clip = std::make_shared<AudioClip>(std::string(name), WavLength(file.string()));
    if (open_) {
        clip->chunk = Mix_LoadWAV(file.c_str());
        if (!clip->chunk) throw CheckedError(fmt::format("{} cannot be played: {}", file.string(), Mix_GetError()));
    }
    clips_[relative] = clip;
    return clip;
}

void Audio::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_MasterVolume(MixVolume(volume_));
}

// A chunk that shares the clip's samples from a point on; made once for each clip and start.
Mix_Chunk* Audio::ChunkFrom(const AudioClip& clip, float from) {
    if (from <= 0) return clip.chunk;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Uint32 frame = Uint32(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    // Whole frames are counted before turning to bytes, so the start never falls between channels.
    // At 44100 Hz in 16-bit stereo, 0.5 seconds is 22050 frames, or 88200 bytes.
    Uint32 offset = Uint32(from * float(frequency)) * frame;
    if (offset >= clip.chunk->alen) return nullptr;
    // The key holds the clip's address, which stays valid because clips_ keeps each clip until the
    // destructor.
    Mix_Chunk*& tail = tails_[{&clip, offset}];
    if (!tail) tail = Mix_QuickLoad_RAW(clip.chunk->abuf + offset, clip.chunk->alen - offset);
    return tail;
}

Voice Audio::Play(const AudioClip& clip, float volume, bool loop, float from) {
    if (!open_ || !clip.chunk) return {};
    Mix_Chunk* chunk = ChunkFrom(clip, from);
    if (!chunk) return {};
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return {};  // every channel busy: this sound is dropped
    Mix_Volume(channel, MixVolume(volume));
    channelTokens_[size_t(channel)] = ++nextToken_;
    // A sound started while the game is out of focus waits, paused, for the focus to return.
    if (!focused_) {
        Mix_Pause(channel);
        pausedByFocus_[size_t(channel)] = true;
    }
    return {channel, nextToken_};
}

bool Audio::Owns(const Voice& voice) const {
    // A token changes only when Play reuses the channel, so the voice of a finished sound still
    // matches until then.
    return open_ && voice.channel >= 0 && channelTokens_[size_t(voice.channel)] == voice.token;
}

void Audio::Stop(const Voice& voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void Audio::SetPaused(const Voice& voice, bool paused) {
    if (!Owns(voice)) return;
    paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    // The source's own choice replaces the focus pause: one that pauses while out of focus stays
    // paused when the focus returns.
    pausedByFocus_[size_t(voice.channel)] = false;
}

void Audio::SetVolume(const Voice& voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

void Audio::Add(AudioSource& source) {
    // A source listed twice would be advanced twice in a frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void Audio::Remove(AudioSource& source) { std::erase(sources_, &source); }

// A phone silences an app that loses focus, and picks up where it was when it comes back.
void Audio::PauseDevice(bool paused) {
    for (int channel = 0; channel < kChannels; channel++) {
        size_t c = size_t(channel);
        // Channels already paused by their source are left unmarked, so regaining focus does not
        // start them.
        if (paused && Mix_Playing(channel) && !Mix_Paused(channel)) {
            Mix_Pause(channel);
            pausedByFocus_[c] = true;
        } else if (!paused && pausedByFocus_[c]) {
            Mix_Resume(channel);
            pausedByFocus_[c] = false;
        }
    }
}

void Audio::BeginFrame(World& world) {
    if (world.focused() == focused_) return;
    focused_ = world.focused();
    if (open_) PauseDevice(!focused_);
}

void Audio::Animate(World& world) {
    // Source clocks stand still along with the paused channels.
    if (!focused_) return;
    float dt = world.time().unscaledDeltaTime;
    std::vector<AudioSource*> sources = sources_;  // a source that stops may leave the list
    for (AudioSource* s : sources) s->Advance(dt);
}

}  // namespace engine
