// A picture for materials and widgets: RGBA8 pixels with straight alpha, filtered linearly, clamped at its edges
// (or repeating, for patterns along lines such as dashes).
//
// The pixels live in memory and go to the GPU when the texture is first bound after a change, so textures can be
// made and changed without a GL context (the windowless player only draws for pictures). Row 0 is the picture's top,
// as in a PNG file; texture coordinate (0, 0) is therefore its top left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG (or any picture that stb_image reads) from a file; a checked error names the file.
    static std::shared_ptr<Texture> FromFile(const std::string& path);
    // A resource path ("textures/gauze.png"), loaded once and cached.
    static std::shared_ptr<Texture> Load(const std::string& relativePath);
    // A one-pixel white texture, for materials that name none.
    static const std::shared_ptr<Texture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Replaces the pixels (and size); the GPU copy follows at the next bind.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    void SetPixel(int x, int y, uint32_t rgba);  // 0xRRGGBBAA; x from the left, y from the top
    void Apply() { dirty_ = true; }
    bool repeat() const { return repeat_; }
    void SetRepeat(bool repeat);

    // Binds the texture to a texture unit, uploading it first when it changed. Needs a current GL context.
    void Bind(int unit);
    unsigned glId();

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::string path_;
    unsigned id_ = 0;
    bool dirty_ = true;
    bool repeat_ = false, wrapChanged_ = true;
};

}  // namespace engine
