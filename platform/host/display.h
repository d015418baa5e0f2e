// The screen as whatever draws sees it: the game's area inside the window's framebuffer, which the host that owns
// the window keeps up to date (its size is also world.device()'s screen size), and whether anyone will see this
// frame. Drawing to the screen means framebuffer 0 with glViewport(area.x, area.y, area.width, area.height).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/host/letterbox.h"
#include "platform/scene/service.h"

namespace engine {

class Display : public Service {
public:
    Letterbox area;
    // False in the windowless player's frames, which it does not draw: drawing skips them.
    bool drawing = true;

    // The area's pixels as RGBA rows from the top, read from framebuffer 0 of the current context.
    std::vector<uint8_t> ReadPixels() const;
    // Writes them as a PNG file; a checked error naming the file when it cannot.
    void SavePicture(const std::filesystem::path& file) const;
};

}  // namespace engine
