/*
 * Turns a packed file into a plain one by splitting it into JSON and binary data, dropping the
 * fallback buffers, decoding each packed view onto the end of a copy of the binary chunk, and
 * joining the two with fresh lengths. `UnpackGlb` drives the steps and the helpers above it do one
 * each. Decoding reads the original chunk while its output goes to the growing copy, so offsets
 * already written stay true.
 */
#include "platform/render/glb_unpack.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <meshoptimizer.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A, kBinChunk = 0x004E4942;
constexpr const char* kPacking = "EXT_meshopt_compression";

// Takes the bytes in the host's order, which agrees with GLB's little-endian words on a
// little-endian machine. memcpy allows any alignment.
uint32_t Word(const std::string& bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("the file ends inside its header");
    uint32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

void PutWord(std::string& out, uint32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); }

struct Chunks {
    std::string json, bin;
};

// Walks the chunks after the 12-byte header, whose third word, the total length, is not read. When
// kinds repeat, the last JSON chunk and the first non-empty binary chunk are kept; other kinds are
// passed over.
Chunks Split(const std::string& glb) {
    if (Word(glb, 0) != kMagic || Word(glb, 4) != 2) throw std::runtime_error("not a binary glTF 2 file");
    Chunks chunks;
    size_t at = 12;
    while (at + 8 <= glb.size()) {
        const size_t length = Word(glb, at), type = Word(glb, at + 4);
        if (at + 8 + length > glb.size()) throw std::runtime_error("a chunk reaches past the file's end");
        if (type == kJsonChunk) chunks.json = glb.substr(at + 8, length);
        if (type == kBinChunk && chunks.bin.empty()) chunks.bin = glb.substr(at + 8, length);
        // The next chunk starts at a multiple of four: a length of 5 moves on by 8 + 8 = 16 bytes.
        at += 8 + (length + 3) / 4 * 4;
    }
    return chunks;
}

// Pads JSON with spaces, which parsers skip, and binary data with zeros. The lengths count the
// padding: 13 bytes of JSON become 16, and with no binary data the file is 12 + 8 + 16 = 36 bytes.
std::string Joined(const std::string& json, std::string bin) {
    std::string text = json;
    while (text.size() % 4) text += ' ';
    while (bin.size() % 4) bin.push_back('\0');
    std::string out;
    PutWord(out, kMagic);
    PutWord(out, 2);
    PutWord(out, uint32_t(12 + 8 + text.size() + (bin.empty() ? 0 : 8 + bin.size())));
    PutWord(out, uint32_t(text.size()));
    PutWord(out, kJsonChunk);
    out += text;
    if (!bin.empty()) {
        PutWord(out, uint32_t(bin.size()));
        PutWord(out, kBinChunk);
        out += bin;
    }
    return out;
}

bool Uses(const json& gltf, const char* extension) {
    const auto used = gltf.find("extensionsUsed");
    return used != gltf.end() && used->is_array() && std::find(used->begin(), used->end(), extension) != used->end();
}

void Forget(json& gltf, const char* list, const char* extension) {
    if (!gltf.contains(list)) return;
    json& names = gltf[list];
    names.erase(std::remove(names.begin(), names.end(), extension), names.end());
    // glTF does not allow an empty extension list, so the key goes with its last name.
    if (names.empty()) gltf.erase(list);
}

// Decodes one packed view from `bin` onto the end of `out`.
void Unpack(const json& packing, const std::string& bin, std::string& out) {
    const size_t offset = packing.value("byteOffset", size_t(0)), length = packing.at("byteLength").get<size_t>();
    const size_t count = packing.at("count").get<size_t>(), stride = packing.at("byteStride").get<size_t>();
    if (packing.value("buffer", -1) != 0) throw std::runtime_error("a packed view outside the file's binary chunk");
    if (offset + length > bin.size()) throw std::runtime_error("a packed view reaches past the binary chunk");
    // Comes before the allocation: within these limits count * stride is at most 2^36 bytes.
    if (stride == 0 || stride > 256 || count > (size_t(1) << 28)) throw std::runtime_error("a packed view's size");
    const auto* source = reinterpret_cast<const unsigned char*>(bin.data() + offset);
    std::string unpacked(count * stride, '\0');
    const std::string mode = packing.at("mode").get<std::string>();
    // Starts as failed, so that a mode matching none of the three throws too.
    int failed = 1;
    if (mode == "ATTRIBUTES") failed = meshopt_decodeVertexBuffer(unpacked.data(), count, stride, source, length);
    if (mode == "TRIANGLES") failed = meshopt_decodeIndexBuffer(unpacked.data(), count, stride, source, length);
    if (mode == "INDICES") failed = meshopt_decodeIndexSequence(unpacked.data(), count, stride, source, length);
    if (failed) throw std::runtime_error("a packed view does not unpack");
    const std::string filter = packing.value("filter", std::string("NONE"));
    // Filters work in place on decoded elements, so they must follow the codec.
    if (filter == "OCTAHEDRAL") meshopt_decodeFilterOct(unpacked.data(), count, stride);
    if (filter == "QUATERNION") meshopt_decodeFilterQuat(unpacked.data(), count, stride);
    if (filter == "EXPONENTIAL") meshopt_decodeFilterExp(unpacked.data(), count, stride);
    while (out.size() % 4) out.push_back('\0');
    // Padding goes in before the data, not after it, so the caller finds the view's start as the
    // new size less the unpacked length.
    out += unpacked;
}

}  // namespace

std::string UnpackGlb(std::string glb) {
    const Chunks chunks = Split(glb);
    json gltf = json::parse(chunks.json, nullptr, false);
    if (gltf.is_discarded()) throw std::runtime_error("the file's JSON does not parse");
    if (!Uses(gltf, kPacking)) return glb;

    // The fallback buffers hold nothing; the others keep their places, less the fallbacks before them.
    json& buffers = gltf.at("buffers");
    // Maps old buffer numbers to new ones, -1 for a fallback: binary chunk, fallback, external
    // buffer gives 0, -1, 1.
    std::vector<int> newIndex;
    json kept = json::array();
    for (const json& buffer : buffers) {
        const bool fallback = buffer.contains("extensions") && buffer["extensions"].contains(kPacking) &&
                              buffer["extensions"][kPacking].value("fallback", false);
        newIndex.push_back(fallback ? -1 : int(kept.size()));
        if (!fallback) kept.push_back(buffer);
    }
    if (kept.empty() || newIndex[0] != 0 || kept[0].contains("uri"))
        throw std::runtime_error("a packed file's first buffer must be its binary chunk");

    // Begins with the whole old chunk, so that views which were never packed keep their byte
    // offsets.
    std::string bin = chunks.bin;
    for (json& view : gltf.at("bufferViews")) {
        const bool packed = view.contains("extensions") && view["extensions"].contains(kPacking);
        if (packed) {
            const json packing = view["extensions"][kPacking];
            Unpack(packing, chunks.bin, bin);
            const size_t length = packing.at("count").get<size_t>() * packing.at("byteStride").get<size_t>();
            view["buffer"] = 0;
            view["byteOffset"] = bin.size() - length;
            view["byteLength"] = length;
            // glTF allows a stride only on vertex attribute views, so index views go without one.
            if (packing.at("mode") == "ATTRIBUTES") view["byteStride"] = packing.at("byteStride");
            view["extensions"].erase(kPacking);
            if (view["extensions"].empty()) view.erase("extensions");
            continue;
        }
        const int buffer = view.value("buffer", -1);
        if (buffer < 0 || size_t(buffer) >= newIndex.size() || newIndex[size_t(buffer)] < 0)
            throw std::runtime_error("a view of a fallback buffer is not packed");
        view["buffer"] = newIndex[size_t(buffer)];
    }
    // The size before `Joined` pads the chunk; glTF lets the chunk be up to three bytes longer
    // than its buffer.
    kept[0]["byteLength"] = bin.size();
    buffers = kept;
    Forget(gltf, "extensionsUsed", kPacking);
    Forget(gltf, "extensionsRequired", kPacking);
    return Joined(gltf.dump(), bin);
}

}  // namespace engine
