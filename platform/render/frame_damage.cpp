#include "platform/render/frame_damage.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBox PixelBox::Union(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {glm::min(low, other.low), glm::max(high, other.high)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const {
    PixelBox box{glm::max(low, other.low), glm::min(high, other.high)};
    return box.empty() ? PixelBox{} : box;
}

PixelBox PixelBox::Around(vec2 low, vec2 high) { return {ivec2(glm::floor(low)) - 1, ivec2(glm::ceil(high)) + 1}; }

// Eight bytes at a time, each mixed in by a multiply and a rotation; the tail byte by byte.
ContentHash& ContentHash::Bytes(const void* data, size_t size) {
    auto mix = [this](uint64_t word) {
        value_ = (value_ ^ word) * 0xFF51AFD7ED558CCDull;
        value_ ^= value_ >> 31;
    };
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t whole = size / 8 * 8;
    for (size_t i = 0; i < whole; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        mix(word);
    }
    for (size_t i = whole; i < size; i++) mix(bytes[i] | 0x100u);
    return *this;
}

void FrameDamage::Add(uint64_t key, uint64_t content, PixelBox screen) {
    now_.push_back({key, content, {screen.low + origin_, screen.high + origin_}});
}

std::optional<std::vector<PixelBox>> FrameDamage::Finish() {
    std::optional<std::vector<PixelBox>> boxes;
    if (haveLast_ && !unknown_) boxes = MergeBoxes(Compare(), kMaxBoxes);
    haveLast_ = !unknown_;
    unknown_ = false;
    std::swap(last_, now_);
    now_.clear();
    lastIndex_.clear();
    for (size_t i = 0; i < last_.size(); i++) lastIndex_.try_emplace(last_[i].key, i);
    return boxes;
}

void FrameDamage::Forget() {
    haveLast_ = false;
    unknown_ = false;
    now_.clear();
}

// Pieces are matched by key, and must keep the last frame's order: one met out of order counts as new, and its
// old self as gone.
std::vector<PixelBox> FrameDamage::Compare() const {
    std::vector<PixelBox> damaged;
    std::vector<bool> matched(last_.size(), false);
    size_t next = 0;  // the lowest index in the last frame that keeps the order
    for (const Piece& piece : now_) {
        auto found = lastIndex_.find(piece.key);
        if (found == lastIndex_.end() || found->second < next) {
            damaged.push_back(piece.box);
            continue;
        }
        const Piece& old = last_[found->second];
        matched[found->second] = true;
        next = found->second + 1;
        if (old.content != piece.content || old.box != piece.box) {
            damaged.push_back(old.box);
            damaged.push_back(piece.box);
        }
    }
    for (size_t i = 0; i < last_.size(); i++) {
        if (!matched[i]) damaged.push_back(last_[i].box);
    }
    std::erase_if(damaged, [](const PixelBox& b) { return b.empty(); });
    return damaged;
}

std::vector<PixelBox> MergeBoxes(std::vector<PixelBox> boxes, size_t most) {
    // Past a few dozen, as when a whole list scrolls, one box is as good and far quicker to find.
    constexpr size_t kManyBoxes = 48;
    if (boxes.size() > kManyBoxes) {
        PixelBox all;
        for (const PixelBox& b : boxes) all = all.Union(b);
        return {all};
    }
    auto mergeOverlapping = [&] {
        for (size_t i = 0; i < boxes.size(); i++) {
            for (size_t j = i + 1; j < boxes.size(); j++) {
                if (!boxes[i].Overlaps(boxes[j])) continue;
                boxes[i] = boxes[i].Union(boxes[j]);
                boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                return true;
            }
        }
        return false;
    };
    while (mergeOverlapping()) {
    }
    while (boxes.size() > std::max<size_t>(most, 1)) {
        size_t bestI = 0, bestJ = 1;
        int64_t bestGrowth = INT64_MAX;
        for (size_t i = 0; i < boxes.size(); i++) {
            for (size_t j = i + 1; j < boxes.size(); j++) {
                int64_t growth = boxes[i].Union(boxes[j]).area() - boxes[i].area() - boxes[j].area();
                if (growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
            }
        }
        boxes[bestI] = boxes[bestI].Union(boxes[bestJ]);
        boxes.erase(boxes.begin() + std::ptrdiff_t(bestJ));
        while (mergeOverlapping()) {
        }
    }
    return boxes;
}

}  // namespace engine
