// Reading and drawing the SVG files that sprites and textures are made from.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "art/sprites_bake/image.h"

namespace art {

struct SvgFile {
    std::filesystem::path path;  // for messages
    std::string text;
    double width = 0;  // the root's width and height: units for a sprite, pixels for a texture
    double height = 0;
    std::array<double, 4> slice{};  // left, top, right, bottom borders from data-slice, or zero
};

// Throws when the file cannot be read or its root lacks a positive width and height or has a bad data-slice.
SvgFile ReadSvg(const std::filesystem::path& path);

// Draws the whole document into a picture of width × height pixels, stretched to fill it.
Image RenderSvg(const SvgFile& svg, int width, int height);

}  // namespace art
