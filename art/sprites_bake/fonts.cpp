/*
 * Reads each font in a fixed table from its system path and returns the bytes unchanged under the
 * target name; one missing source fails the whole bake.
 */
#include "art/sprites_bake/fonts.h"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace art {
namespace {

// Where Debian's fonts-quicksand and fonts-lato put them.
const std::pair<const char*, const char*> kFonts[] = {
    {"fonts/title.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    {"fonts/body.ttf", "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"},
    {"fonts/bold.ttf", "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"},
    {"fonts/number.ttf", "/usr/share/fonts/truetype/lato/Lato-Black.ttf"},
};

std::string ReadWhole(const std::filesystem::path& path) {
    // Binary mode matters: text mode may translate line-end bytes on some platforms and corrupt a
    // font.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + " is missing: install the Debian packages in packages.txt");
    return {std::istreambuf_iterator<char>(in), {}};
}

// The middle list is empty because BakeFonts ignores the art folder.
const RegisterRecipes registered{{"fonts", {}, BakeFonts}};

}  // namespace

Files BakeFonts(const std::filesystem::path&) {
    Files files;
    for (const auto& [target, source] : kFonts) files[target] = ReadWhole(source);
    return files;
}

}  // namespace art
