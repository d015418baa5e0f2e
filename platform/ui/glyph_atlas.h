// Rasterised glyphs, packed in rows into one texture that every label shares, so that labels batch together.
//
// A glyph is kept by font, pixel size and thickening. The page grows taller as it fills; when it is full at its
// tallest it is cleared and refilled, which only costs a frame's worth of rasterising. The page holds coverage alone, a
// byte a pixel.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/scene/math.h"

namespace engine {

class Font;
class Texture;

class GlyphAtlas {
public:
    struct Glyph {
        vec4 uv{0};       // u0, v0 top left; u1, v1 bottom right
        ivec2 size{0};    // pixels
        ivec2 offset{0};  // from the pen to the bitmap's top left, pixels, y up
    };
    static GlyphAtlas& Get();

    const Glyph& Find(const Font& font, uint32_t codepoint, int pixelSize, bool embolden);
    // The page that labels draw from: an alpha texture, whose rows that new glyphs took go to the GPU when it is
    // next bound.
    std::shared_ptr<Texture> texture();
    // Counts the page's growths and clearings: text filled before one points at glyphs that have moved.
    uint64_t generation() const { return generation_; }

private:
    // The page is as wide as it can be and grows downwards, doubling, as glyphs fill it: a small screen's few sizes
    // of text take a quarter of the tallest page.
    static constexpr int kWidth = 2048, kFirstHeight = 512, kMaxHeight = 2048;
    bool Place(ivec2 size, ivec2& at);
    void Grow();
    void Clear();

    int height_ = kFirstHeight;
    uint64_t generation_ = 0;

    std::map<std::tuple<const Font*, uint32_t, int, bool>, Glyph> glyphs_;
    ivec2 cursor_{1, 1};
    int rowHeight_ = 0;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
