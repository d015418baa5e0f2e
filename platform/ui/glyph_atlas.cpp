#include "platform/ui/glyph_atlas.h"

#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Clear() {
    texture()->SetPixels(kSize, kSize, {});
    glyphs_.clear();
    cursor_ = {1, 1};
    rowHeight_ = 0;
}

// Rows of glyphs, a pixel apart so that filtering never mixes neighbours.
bool GlyphAtlas::Place(ivec2 size, ivec2& at) {
    if (cursor_.x + size.x + 1 > kSize) cursor_ = {1, cursor_.y + rowHeight_ + 1}, rowHeight_ = 0;
    if (cursor_.y + size.y + 1 > kSize || size.x + 2 > kSize) return false;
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
    float k = 1.0f / float(kSize);
    Glyph g{vec4(vec2(at) * k, vec2(at + ivec2(b.width, b.height)) * k), {b.width, b.height}, {b.left, b.top}};
    return glyphs_[key] = g;
}

std::shared_ptr<Texture> GlyphAtlas::texture() {
    if (!texture_) texture_ = std::make_shared<Texture>(kSize, kSize, std::vector<uint8_t>{}, Texture::Format::Alpha);
    return texture_;
}

}  // namespace engine
