// A sound as the game names it: "S_Knife" is the baked file sounds/S_Knife.wav. Clips are loaded once, by the sound
// service, and shared by every source that plays them.
//
// Data files name a clip by that name (or by a path that ends in .wav); an unknown one stops the load with the
// file and line.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/fields.h"

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds

    // For the sound service: the samples in the device's format, or null when the game runs silent.
    Mix_Chunk* chunk = nullptr;

private:
    std::string name_;
    float length_;
};

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> : PlainCopy<std::shared_ptr<AudioClip>> {
    static void Load(std::shared_ptr<AudioClip>& clip, DataReader& reader);
};

}  // namespace engine
