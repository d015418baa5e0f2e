/*
 * Prepares RGBA pictures, four bytes a pixel with alpha last, for packing side by side on a page.
 * BleedColour changes its image in place, Extruded returns a larger copy, and Blit overwrites part
 * of an existing one.
 */
#include "art/sprites_bake/image.h"

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

// The average colour of the visible neighbours of (x, y), if it has any.
bool NeighbourColour(const Image& image, int x, int y, std::uint8_t* out) {
    int sum[3] = {0, 0, 0};
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            const std::uint8_t* p = image.At(nx, ny);
            // Unfilled pixels don't count, but transparent ones coloured by an earlier pass do,
            // which lets the colour spread further.
            if (p[3] == 0 && (p[0] | p[1] | p[2]) == 0) continue;
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    }
    if (count == 0) return false;
    // Adding half the count rounds to nearest: 10 and 11 give 22 / 2 = 11. Alpha is left at zero.
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    return true;
}

}  // namespace

void BleedColour(Image& image, int passes) {
    // Colourless transparent pixels are the ones still to fill; a transparent pixel that has a colour is done.
    for (int pass = 0; pass < passes; ++pass) {
        // Reading the old image while writing a copy limits each pass to one pixel of spread,
        // whatever the scan order.
        Image next = image;
        bool changed = false;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.At(x, y);
                if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0) continue;
                changed |= NeighbourColour(image, x, y, next.At(x, y));
            }
        }
        image = std::move(next);
        if (!changed) return;
    }
}

Image Extruded(const Image& image, int margin) {
    Image out(image.width + 2 * margin, image.height + 2 * margin);
    for (int y = 0; y < out.height; ++y) {
        // Clamping repeats the border: three columns with margin 2 become 0 0 0 1 2 2 2. The image
        // needs at least one pixel.
        const int sy = std::clamp(y - margin, 0, image.height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::clamp(x - margin, 0, image.width - 1);
            std::copy_n(image.At(sx, sy), 4, out.At(x, y));
        }
    }
    return out;
}

void Blit(const Image& from, Image& to, int x, int y) {
    // Replaces pixels without blending or bounds checks, so the source must fit inside the target
    // at (x, y).
    for (int row = 0; row < from.height; ++row) std::copy_n(from.At(0, row), from.width * 4, to.At(x, y + row));
}

}  // namespace art
