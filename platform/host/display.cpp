/*
 * Reads the game's area back from the default framebuffer and writes it out as an opaque PNG.
 * SavePicture checks the area and fills in the alpha, while ReadPixels fetches the rows and puts
 * them in picture order. Both need the GL context to be current.
 */
#include "platform/host/display.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include "platform/scene/handle.h"

namespace engine {

std::vector<uint8_t> Display::ReadPixels() const {
    size_t row = size_t(area.width) * 4;
    std::vector<uint8_t> bottomUp(row * size_t(area.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < area.height; y++) {
        // GL hands over the bottom row first and a PNG starts with the top one: at height 3, row 0
        // is copied from row 2.
        std::copy_n(&bottomUp[size_t(area.height - 1 - y) * row], row, &topDown[size_t(y) * row]);
    }
    return topDown;
}

void Display::SavePicture(const std::filesystem::path& file) const {
    if (area.width <= 0 || area.height <= 0) throw CheckedError("no screen to take a picture of");
    std::vector<uint8_t> pixels = ReadPixels();
    // Pictures are of what a player sees, which has no transparency.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), area.width, area.height, 4, pixels.data(), area.width * 4)) {
        throw CheckedError(fmt::format("cannot write the picture {}", file.string()));
    }
}

}  // namespace engine
