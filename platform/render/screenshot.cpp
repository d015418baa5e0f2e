/*
 * Copies pixels from the bound framebuffer into memory and writes them out as a PNG, turning the
 * rows over on the way.
 */
#include "platform/render/screenshot.h"

#include <stb_image_write.h>

#include "platform/render/gl.h"
#include "platform/scene/handle.h"

namespace engine {

uint32_t Picture::At(int x, int y) const {
    // Four bytes a pixel: with a width of 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. The
    // coordinates are not checked.
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

Picture ReadScreen(int x, int y, int width, int height) {
    Picture picture{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    glFinish();
    // Rows are packed without padding, as `At` and `SavePng` expect; the setting stays in force
    // after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return picture;
}

void SavePng(const Picture& picture, const std::string& path) {
    std::vector<uint8_t> rows(picture.rgba.size());
    size_t stride = size_t(picture.width) * 4;
    for (int y = 0; y < picture.height; y++) {
        // With a height of 3, output row 0 comes from stored row 2.
        const uint8_t* from = &picture.rgba[size_t(picture.height - 1 - y) * stride];
        std::copy(from, from + stride, &rows[size_t(y) * stride]);
    }
    // Alpha left over from blending would otherwise make parts of the image see-through.
    for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, rows.data(), int(stride))) {
        throw CheckedError("cannot write the picture " + path);
    }
}

}  // namespace engine
