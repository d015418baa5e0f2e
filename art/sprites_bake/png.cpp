// PNG files from straight RGBA pixels: each row takes the filter that leaves the smallest residue, and zlib packs
// the rows at its best level, which gives much smaller files than the encoder that comes with stb.
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <zlib.h>

#include "art/sprites_bake/image.h"

namespace art {
namespace {

void PutUint32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 255));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutUint32(out, static_cast<std::uint32_t>(
                       crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row filtered in the given way (0 none, 1 left, 2 up, 3 average, 4 Paeth), with its filter byte in front.
std::string FilterRow(const std::uint8_t* row, const std::uint8_t* above, int bytes, int filter) {
    std::string out(static_cast<std::size_t>(bytes) + 1, '\0');
    out[0] = static_cast<char>(filter);
    for (int i = 0; i < bytes; ++i) {
        const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0, c = i >= 4 && above ? above[i - 4] : 0;
        const int predicted = filter == 1   ? a
                              : filter == 2 ? b
                              : filter == 3 ? (a + b) / 2
                              : filter == 4 ? Paeth(a, b, c)
                                            : 0;
        out[static_cast<std::size_t>(i) + 1] = static_cast<char>(row[i] - predicted);
    }
    return out;
}

long Residue(const std::string& filtered) {
    long sum = 0;
    for (std::size_t i = 1; i < filtered.size(); ++i) sum += std::abs(static_cast<signed char>(filtered[i]));
    return sum;
}

std::string Deflate(const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("could not compress a PNG");
    }
    packed.resize(size);
    return packed;
}

}  // namespace

std::string EncodePng(const Image& image) {
    const int bytes = image.width * 4;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(bytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* above = y > 0 ? image.At(0, y - 1) : nullptr;
        std::string best = FilterRow(image.At(0, y), above, bytes, 0);
        for (int filter = 1; filter <= 4; ++filter) {
            std::string candidate = FilterRow(image.At(0, y), above, bytes, filter);
            if (Residue(candidate) < Residue(best)) best = std::move(candidate);
        }
        raw += best;
    }
    std::string header;
    PutUint32(header, static_cast<std::uint32_t>(image.width));
    PutUint32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Deflate(raw));
    PutChunk(png, "IEND", "");
    return png;
}

}  // namespace art
