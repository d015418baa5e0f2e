/*
 * Bakes small SVG sprites from a temporary art folder and checks the files that come back in
 * memory. A test first adds its sprites, then bakes the folder, then parses the text listing. Each
 * listing line names a page, which is looked up under sprites/ and decoded to pixels where a test
 * needs them. The listing is thus the key to the images: its positions say where in a page to
 * look.
 */
#include "art/sprites_bake/atlas.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

namespace art {
namespace {

namespace fs = std::filesystem;

// One record of the listing. The integers x, y, w and h are pixels on the page; the doubles are in
// the sprite's own units and do not grow with the density.
struct Line {
    std::string name, page;
    int density, x, y, w, h;
    double width, height, left, top, right, bottom;
};

std::vector<Line> ParseListing(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    Line l;
    // The order of extraction is the column order of the listing. Reading ends at the first record
    // that lacks a field or has text where a number belongs, so the number of lines returned also
    // tells how far the listing was understood.
    while (in >> l.name >> l.density >> l.page >> l.x >> l.y >> l.w >> l.h >> l.width >> l.height >> l.left >> l.top >>
           l.right >> l.bottom) {
        lines.push_back(l);
    }
    return lines;
}

struct Page {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Rows follow one another with four bytes a pixel: on a page 64 wide, pixel (3, 2) starts at
    // byte (2 * 64 + 3) * 4 = 524. The position is not checked, so it must lie on the page.
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

Page Decode(const std::string& png) {
    Page page;
    int channels = 0;
    // The final 4 asks for RGBA whatever the PNG stores, which is what makes the size of width *
    // height * 4 below right; `channels` only receives the file's own count.
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                static_cast<int>(png.size()), &page.width, &page.height, &channels, 4);
    EXPECT_NE(data, nullptr);
    // The expectation above does not stop the test, so a failed decode is skipped here and gives a
    // page without pixels.
    if (data) page.rgba.assign(data, data + static_cast<std::size_t>(page.width) * page.height * 4);
    stbi_image_free(data);
    return page;
}

// An art folder of its own under the temporary folder, removed again at the end.
class AtlasTest : public testing::Test {
protected:
    // The process id keeps test programs that run at the same time out of each other's folders.
    fs::path art = fs::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(art / "sprites" / "test"); }
    void TearDown() override { fs::remove_all(art); }
    void Add(const std::string& name, const std::string& svg) {
        // The unnamed stream closes at the end of this statement, so the sprite is completely
        // written before a bake reads it.
        std::ofstream(art / "sprites" / "test" / (name + ".svg")) << svg;
    }
};

const char* kButton = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" data-slice="12 10 12 14">
<rect width="40" height="30" fill="#f00"/></svg>)";
// The green covers x 2 to 7 and y 2 to 5, leaving a clear margin of two units on each side.
const char* kHalfGreen = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="7" viewBox="0 0 9 7">
<rect x="2" y="2" width="5" height="3" fill="#0f0" fill-opacity="0.5"/></svg>)";

TEST_F(AtlasTest, ListsEverySpriteAtBothDensitiesWithItsSizeAndBorders) {
    Add("button", kButton);
    Add("glow", kHalfGreen);
    const Files files = BakeAtlas(art, "test");
    const std::vector<Line> lines = ParseListing(files.at("sprites/test.txt"));
    ASSERT_EQ(lines.size(), 4u);
    const std::string order[] = {"button", "button", "glow", "glow"};
    for (std::size_t i = 0; i < 4; ++i) {
        const Line& l = lines[i];
        EXPECT_EQ(l.name, order[i]);
        // Lines come in pairs by name, density 1 before 2. The button is 40 by 30 pixels in the
        // first and 80 by 60 in the second, with the same width and height in units.
        EXPECT_EQ(l.density, i % 2 + 1);
        EXPECT_EQ(l.w, l.width * l.density);
        EXPECT_EQ(l.h, l.height * l.density);
        EXPECT_TRUE(files.count("sprites/" + l.page)) << l.page;
    }
    EXPECT_EQ(lines[0].width, 40);
    EXPECT_EQ(lines[0].height, 30);
    // This is the button's line at density 2, and its borders still read as they were written, not
    // doubled.
    EXPECT_EQ(std::vector<double>({lines[1].left, lines[1].top, lines[1].right, lines[1].bottom}),
              std::vector<double>({12, 10, 12, 14}));
    // A sprite without data-slice has four zero borders.
    EXPECT_EQ(std::vector<double>({lines[2].left, lines[2].top, lines[2].right, lines[2].bottom}),
              std::vector<double>({0, 0, 0, 0}));
}

TEST_F(AtlasTest, StoresStraightAlphaAndRepeatsEdgesAroundEachSprite) {
    Add("button", kButton);
    Add("glow", kHalfGreen);
    const Files files = BakeAtlas(art, "test");
    for (const Line& l : ParseListing(files.at("sprites/test.txt"))) {
        const Page page = Decode(files.at("sprites/" + l.page));
        if (l.name == "button") {
            // The edge pixels are repeated outwards, so filtering at the edge sees the same red.
            for (const auto& [x, y] : {std::pair{l.x - 2, l.y - 2}, {l.x + l.w + 1, l.y + l.h + 1}, {l.x, l.y}}) {
                // The first unused column is l.x + l.w, so adding 1 reaches the second pixel
                // outside. Both outer points lie off a corner, so the repetition is checked in
                // both directions at once.
                const unsigned char* p = page.At(x, y);
                EXPECT_EQ(std::vector<int>(p, p + 4), std::vector<int>({255, 0, 0, 255})) << x << ", " << y;
            }
        } else {
            // The point (4, 3) in units is well inside the green; at density 2 it is pixel (8, 6)
            // of the sprite.
            const unsigned char* inside = page.At(l.x + 4 * l.density, l.y + 3 * l.density);
            // Premultiplied, green at half opacity would be stored as about 128 instead of 255.
            EXPECT_EQ(inside[1], 255) << "colour is not premultiplied";
            EXPECT_NEAR(inside[3], 128, 1);
            // The green starts two units in; the two pixels before it take its colour, those further out do not.
            for (int step = 1; step <= 2; ++step) {
                // At density 1 these are the sprite's columns 1 and 0, at density 2 its columns 3
                // and 2.
                const unsigned char* beside = page.At(l.x + 2 * l.density - step, l.y + 3 * l.density);
                EXPECT_EQ(beside[3], 0);
                EXPECT_EQ(beside[1], 255) << "transparent neighbours take the colour, not black";
            }
        }
    }
}

TEST_F(AtlasTest, BakesTheSameBytesEachTime) {
    Add("button", kButton);
    Add("glow", kHalfGreen);
    EXPECT_EQ(BakeAtlas(art, "test"), BakeAtlas(art, "test"));
}

TEST_F(AtlasTest, SpreadsOverPagesOfAtMostTheLimitWithoutOverlaps) {
    // At two pixels a unit, only one of these fits on a page; at one pixel all do.
    for (int i = 0; i < 3; ++i) {
        Add("big" + std::to_string(i), R"(<svg xmlns="http://www.w3.org/2000/svg" width="700" height="650"/>)");
    }
    for (int i = 0; i < 20; ++i) {
        Add("small" + std::to_string(i), R"(<svg xmlns="http://www.w3.org/2000/svg" width="33" height="21"/>)");
    }
    const Files files = BakeAtlas(art, "test");
    std::map<std::string, std::vector<Line>> byPage;
    // Positions can be compared only within one page, so the sprites are grouped before the
    // overlap check.
    for (const Line& l : ParseListing(files.at("sprites/test.txt"))) byPage[l.page].push_back(l);
    std::set<std::string> pageNames;
    for (const auto& [name, bytes] : files) {
        // Dropping the 8 characters of "sprites/" leaves the name as the listing writes it.
        if (name.ends_with(".png")) pageNames.insert(name.substr(8));
    }
    // At density 2 a big sprite is 1400 by 1300 pixels and takes a page of its own. The small ones
    // have to fit in the space left over, since a fourth page would fail here.
    EXPECT_EQ(pageNames, (std::set<std::string>{"test-1x-0.png", "test-2x-0.png", "test-2x-1.png", "test-2x-2.png"}));
    for (const auto& [name, lines] : byPage) {
        const Page page = Decode(files.at("sprites/" + name));
        EXPECT_LE(page.width, kAtlasPageLimit);
        EXPECT_LE(page.height, kAtlasPageLimit);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& a = lines[i];
            EXPECT_GE(a.x, kAtlasExtrusion);
            EXPECT_GE(a.y, kAtlasExtrusion);
            EXPECT_LE(a.x + a.w + kAtlasExtrusion, page.width);
            EXPECT_LE(a.y + a.h + kAtlasExtrusion, page.height);
            for (std::size_t j = 0; j < i; ++j) {
                const Line& b = lines[j];
                // Each sprite needs its own repeated edge, so neighbours keep two of them between
                // them. With an extrusion of 2, a sprite at x 2 that is 33 wide lets the next one
                // start at 39. Being clear along one axis is enough.
                const int gap = 2 * kAtlasExtrusion;
                const bool apart = a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x || a.y + a.h + gap <= b.y ||
                                   b.y + b.h + gap <= a.y;
                EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap on " << name;
            }
        }
    }
}

TEST_F(AtlasTest, NamesTheFileOfABadSprite) {
    // Borders must add up to less than the side they cut. In "wide borders" left and right make 12
    // + 9 = 21 of 20; in "meeting borders" top and bottom make 8 + 12 = 20, which leaves no middle
    // and is refused too.
    const std::pair<const char*, const char*> cases[] = {
        {"no width", R"(<svg xmlns="http://www.w3.org/2000/svg" height="20"/>)"},
        {"in millimetres", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm" height="20"/>)"},
        {"three borders", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-slice="1 2 3"/>)"},
        {"wide borders", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-slice="12 0 9 0"/>)"},
        {"meeting borders",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-slice="0 8 0 12"/>)"},
        {"not svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><rect</svg>)"},
    };
    for (const auto& [what, svg] : cases) {
        fs::remove_all(art / "sprites" / "test");
        fs::create_directories(art / "sprites" / "test");
        Add("broken", svg);
        try {
            BakeAtlas(art, "test");
            // This records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << what << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("broken.svg"), std::string::npos) << what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace art
