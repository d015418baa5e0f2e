/*
 * Bakes the real art sources and checks the resulting map of names to bytes: headers are read
 * straight from the bytes, and the textures are baked twice to show that the output repeats
 * exactly.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "art/sprites_bake/fonts.h"
#include "art/sprites_bake/textures.h"

namespace art {
namespace {

const std::filesystem::path kArt = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "art";

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the cast, a byte of 0x80 or above would sign-extend where char is signed and
    // overwrite the higher bytes.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(Textures, BakeEachSourceAtItsOwnSize) {
    const Files files = BakeTextures(kArt);
    ASSERT_TRUE(files.count("textures/icon.png"));
    const std::string& png = files.at("textures/icon.png");
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A PNG's IHDR chunk holds the width at byte 16 and the height at byte 20.
    EXPECT_EQ(BigEndian(png, 16), 256u);
    EXPECT_EQ(BigEndian(png, 20), 256u);
    EXPECT_EQ(files, BakeTextures(kArt));
}

TEST(Fonts, CopiesTheFourFaces) {
    const Files files = BakeFonts(kArt);
    for (const char* name : {"fonts/title.ttf", "fonts/body.ttf", "fonts/bold.ttf", "fonts/number.ttf"}) {
        ASSERT_TRUE(files.count(name)) << name;
        EXPECT_EQ(BigEndian(files.at(name), 0), 0x00010000u) << name << " is not a TrueType font";
    }
    EXPECT_NE(files.at("fonts/bold.ttf"), files.at("fonts/number.ttf"));
}

}  // namespace
}  // namespace art
