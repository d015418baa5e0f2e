// Pictures in memory, with straight (not premultiplied) alpha, and their PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Gives fully transparent pixels the colour of their visible neighbours, `passes` pixels deep, so that filtering
// across an edge does not pull in black.
void BleedColour(Image& image, int passes);

// A copy with `margin` pixels around it that repeat the outermost row or column.
Image Extruded(const Image& image, int margin);

void Blit(const Image& from, Image& to, int x, int y);

// The same pixels always give the same bytes: the rows are filtered adaptively and packed by zlib at its best level.
std::string EncodePng(const Image& image);

}  // namespace art
