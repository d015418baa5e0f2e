#include "platform/host/letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Letterbox, FitsTheLargestAreaOfTheAspectInTheMiddle) {
    struct Case {
        ivec2 drawable;
        Letterbox expected;
    };
    const Case cases[] = {
        {{480, 800}, {0, 0, 480, 800}},     // the game's own shape: no bars
        {{800, 800}, {160, 0, 480, 800}},   // wider: bars at the sides
        {{480, 1000}, {0, 100, 480, 800}},  // taller: bars above and below
        {{961, 1600}, {0, 0, 960, 1600}},   // an odd pixel goes to a bar
        {{0, 0}, {0, 0, 0, 0}},             // minimised
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox::Fit(c.drawable, 0.6f), c.expected) << c.drawable.x << "x" << c.drawable.y;
    }
}

TEST(Letterbox, APointLandsInGamePixelsFromTheBottomLeft) {
    // A high-density window of 400 x 400 points drawn at 800 x 800 pixels: the area is 480 x 800 from x = 160.
    Letterbox box = Letterbox::Fit({800, 800}, 0.6f);
    ivec2 window{400, 400}, drawable{800, 800};
    EXPECT_EQ(box.ToGame({80, 400}, window, drawable), vec2(0, 0));       // the area's bottom left corner
    EXPECT_EQ(box.ToGame({200, 100}, window, drawable), vec2(240, 600));  // a point in the upper middle
    EXPECT_EQ(box.ToGame({79, 200}, window, drawable), std::nullopt);     // on the left bar
    EXPECT_EQ(box.ToGame({321, 200}, window, drawable), std::nullopt);    // on the right bar
    EXPECT_EQ(box.ToGameClamped({10, -5}, window, drawable), vec2(0, 800));
}

}  // namespace
}  // namespace engine
