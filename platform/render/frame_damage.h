// What a frame draws, so that a frame drawn over the last one's pixels draws again only where the two differ.
//
// Whatever draws adds its pieces in drawing order: a key that names the piece from frame to frame (a widget, a
// camera), a hash of everything that decides its pixels, and the screen rectangle that it may touch. `Finish`
// compares them with the last frame's pieces: one that came, went, changed or moved in the order damages its old
// and its new rectangle. Every pixel outside those is covered by the same pieces in the same order as before, so
// it keeps its colour. A frame in which something drew that could not be described (`Unknown`) is damaged whole,
// and so is the one after it.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/scene/math.h"

namespace engine {

// Pixels from `low` up to but not including `high`, from the bottom left of the framebuffer.
struct PixelBox {
    ivec2 low{0}, high{0};

    bool empty() const { return low.x >= high.x || low.y >= high.y; }
    int64_t area() const { return empty() ? 0 : int64_t(high.x - low.x) * (high.y - low.y); }
    // The smallest box holding both; an empty box adds nothing.
    PixelBox Union(const PixelBox& other) const;
    PixelBox Intersection(const PixelBox& other) const;
    bool Overlaps(const PixelBox& other) const { return !Intersection(other).empty(); }
    bool operator==(const PixelBox&) const = default;
    // The pixels that a shape spanning these screen coordinates may touch, with one to spare on every side.
    static PixelBox Around(vec2 low, vec2 high);
};

// A 64-bit hash of plain values, for a piece's content: their bytes, so no pointers to follow and no padding.
// (glm's vectors are standard-layout but not trivially copyable, hence the looser check.)
class ContentHash {
public:
    ContentHash& Bytes(const void* data, size_t size);
    template <class T>
    ContentHash& Add(const T& value) {
        static_assert(std::is_standard_layout_v<T>);
        return Bytes(&value, sizeof(T));
    }
    template <class T>
    ContentHash& AddAll(const std::vector<T>& values) {
        static_assert(std::is_standard_layout_v<T>);
        Add(values.size());
        return Bytes(values.data(), values.size() * sizeof(T));
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0x9E3779B97F4A7C15ull;
};

class FrameDamage {
public:
    // At most this many separate rectangles come out of a frame; more are merged.
    static constexpr int kMaxBoxes = 4;

    // Screen pixels are offset by this in the framebuffer.
    void SetOrigin(ivec2 origin) { origin_ = origin; }
    void Add(uint64_t key, uint64_t content, PixelBox screen);
    void Unknown() { unknown_ = true; }
    bool unknown() const { return unknown_; }
    // This frame's pieces are all in. The framebuffer rectangles to draw again, none when nothing changed; or
    // nullopt when the whole frame must be drawn (no last frame, or something that could not be described).
    // Rectangles that overlap are merged.
    std::optional<std::vector<PixelBox>> Finish();
    // The framebuffer no longer holds the last frame: the next one is drawn whole.
    void Forget();

private:
    struct Piece {
        uint64_t key, content;
        PixelBox box;
    };
    std::vector<PixelBox> Compare() const;

    std::vector<Piece> last_, now_;
    std::unordered_map<uint64_t, size_t> lastIndex_;
    ivec2 origin_{0};
    bool unknown_ = false, haveLast_ = false;
};

// Merges boxes that overlap, and then the pairs that grow least when merged, until at most `most` are left.
std::vector<PixelBox> MergeBoxes(std::vector<PixelBox> boxes, size_t most);

}  // namespace engine
