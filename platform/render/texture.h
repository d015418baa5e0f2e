// A picture for materials and widgets: RGBA8 pixels with straight alpha, filtered linearly, clamped at its edges
// (or repeating, for patterns along lines such as dashes). An alpha texture holds a byte a pixel and samples as
// white with that alpha, for coverage such as glyphs, at a quarter of the memory.
//
// The pixels live in memory and go to the GPU when the texture is first bound after a change, so textures can be
// made and changed without a GL context (the windowless player only draws for pictures). Only the rows changed
// since are sent again. A picture read from a file lets its pixels go once they are on the GPU, since nothing
// changes it; `pixels()` is empty after that. Row 0 is the picture's top, as in a PNG file; texture coordinate
// (0, 0) is therefore its top left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace engine {

class Texture {
public:
    enum class Format { Rgba, Alpha };

    Texture(int width, int height, std::vector<uint8_t> rgba = {}, Format format = Format::Rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG (or any picture that stb_image reads) from a file; a checked error names the file. Without
    // `keepPixels` and with a GL context, the picture goes straight to the GPU and no copy stays in memory.
    static std::shared_ptr<Texture> FromFile(const std::string& path, bool keepPixels = true);
    // A resource path ("textures/gauze.png"), loaded once and cached; straight to the GPU when there is a context.
    static std::shared_ptr<Texture> Load(const std::string& relativePath);
    // A one-pixel white texture, for materials that name none.
    static const std::shared_ptr<Texture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    Format format() const { return format_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Replaces the pixels (and size), in the texture's format; the GPU copy follows at the next bind.
    void SetPixels(int width, int height, std::vector<uint8_t> pixels);
    void SetPixel(int x, int y, uint32_t rgba);  // 0xRRGGBBAA; x from the left, y from the top
    // Copies a block of `size` pixels in the texture's format, rows top first, to `at` from the top left.
    void Write(ivec2 at, ivec2 size, const uint8_t* block);
    void Apply() { Changed(0, height_); }
    bool repeat() const { return repeat_; }
    void SetRepeat(bool repeat);
    // Differs from every other texture's and from this one's before any change of its pixels or wrap, so that a
    // frame can tell whether what it samples is what the last one sampled.
    uint64_t version() const { return version_; }

    // Binds the texture to a texture unit, uploading it first when it changed. Needs a current GL context.
    void Bind(int unit);
    unsigned glId();

private:
    int channels() const { return format_ == Format::Alpha ? 1 : 4; }
    void Changed(int fromRow, int toRow);
    void Upload();
    void SendWhole(const uint8_t* pixels);

    int width_, height_;
    Format format_;
    std::vector<uint8_t> pixels_;
    std::string path_;
    unsigned id_ = 0;
    bool sized_ = false;               // the GPU copy has the texture's size and format
    int dirtyFrom_ = 0, dirtyTo_ = 0;  // rows changed since the last upload
    bool fromFile_ = false;
    bool repeat_ = false, wrapChanged_ = true;
    uint64_t version_ = 0;
};

}  // namespace engine
