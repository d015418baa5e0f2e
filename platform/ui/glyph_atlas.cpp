#include "platform/ui/glyph_atlas.h"

#include <algorithm>

#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Clear() {
    texture()->SetPixels(kWidth, height_, {});
    glyphs_.clear();
    cursor_ = {1, 1};
    rowHeight_ = 0;
    generation_++;
}

// Twice the rows, the glyphs placed so far where they were; their v coordinates shrink to match. Heights are powers
// of two, so a glyph samples the very same texels as before.
void GlyphAtlas::Grow() {
    int old = height_;
    height_ = std::min(old * 2, kMaxHeight);
    std::vector<uint8_t> pixels = texture()->pixels();
    pixels.resize(size_t(kWidth) * size_t(height_), 0);
    texture()->SetPixels(kWidth, height_, std::move(pixels));
    float k = float(old) / float(height_);
    for (auto& [_, g] : glyphs_) g.uv.y *= k, g.uv.w *= k;
    generation_++;
}

// Rows of glyphs, a pixel apart so that filtering never mixes neighbours.
bool GlyphAtlas::Place(ivec2 size, ivec2& at) {
    if (size.x + 2 > kWidth || size.y + 2 > kMaxHeight) return false;
    if (cursor_.x + size.x + 1 > kWidth) cursor_ = {1, cursor_.y + rowHeight_ + 1}, rowHeight_ = 0;
    while (cursor_.y + size.y + 1 > height_ && height_ < kMaxHeight) Grow();
    if (cursor_.y + size.y + 1 > height_) return false;
    at = cursor_;
    cursor_.x += size.x + 1;
    rowHeight_ = std::max(rowHeight_, size.y);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, uint32_t codepoint, int pixelSize, bool embolden) {
    auto key = std::make_tuple(&font, codepoint, pixelSize, embolden);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Font::Bitmap b = font.Render(codepoint, pixelSize, embolden);
    ivec2 at(0);
    if (!Place({b.width, b.height}, at)) {
        Clear();
        Place({b.width, b.height}, at);
    }
    if (b.width > 0 && b.height > 0) texture()->Write(at, {b.width, b.height}, b.alpha.data());
    vec2 k(1.0f / float(kWidth), 1.0f / float(height_));
    Glyph g{vec4(vec2(at) * k, vec2(at + ivec2(b.width, b.height)) * k), {b.width, b.height}, {b.left, b.top}};
    return glyphs_[key] = g;
}

std::shared_ptr<Texture> GlyphAtlas::texture() {
    if (!texture_)
        texture_ = std::make_shared<Texture>(kWidth, height_, std::vector<uint8_t>{}, Texture::Format::Alpha);
    return texture_;
}

}  // namespace engine
