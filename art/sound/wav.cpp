/*
 * Builds the whole file in memory, a 44-byte header and then the samples, with Put writing each
 * number. The sizes come first in the format, so they are worked out from the sample count
 * beforehand.
 */
#include "art/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art::sound {
namespace {

void Put(std::string& bytes, std::uint32_t value, int size) {
    // Low byte first, whatever the machine's own order: 22050 is 0x5622 and is written as 22 56.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string Wav(const Sound& sound) {
    const std::uint32_t data = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const std::uint32_t rate = static_cast<std::uint32_t>(sound.rate);
    std::string bytes = "RIFF";
    // The size excludes the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head make 36.
    Put(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);        // format chunk size
    Put(bytes, 1, 2);         // PCM
    Put(bytes, 1, 2);         // mono
    Put(bytes, rate, 4);      // frames a second
    Put(bytes, rate * 2, 4);  // bytes a second
    Put(bytes, 2, 2);         // bytes a frame
    Put(bytes, 16, 2);        // bits a sample
    bytes += "data";
    Put(bytes, data, 4);
    for (float sample : sound.samples) {
        const long value = std::clamp(std::lround(static_cast<double>(sample) * 32767.0), -32768l, 32767l);
        // Going through int16_t gives two's complement, so -1 is written as ff ff.
        Put(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xffff, 2);
    }
    return bytes;
}

}  // namespace art::sound
