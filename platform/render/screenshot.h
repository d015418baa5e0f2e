// Reading the drawn screen back, for screenshots, the gallery and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the bottom, as the screen's pixels count
    // 0xRRGGBBAA of the pixel at (x, y) from the bottom left.
    uint32_t At(int x, int y) const;
};

// The bound framebuffer's pixels in the rectangle from the bottom left.
Picture ReadScreen(int x, int y, int width, int height);
// Writes a PNG with the top row first, opaque; a checked error names the file when it cannot be written.
void SavePng(const Picture& picture, const std::string& path);

}  // namespace engine
