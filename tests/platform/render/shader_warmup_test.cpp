/*
 * Drives shader warm-up both directly, through ShaderWarmup::Step, and through the frames of the
 * RenderService. The direct tests count steps and look for GL errors, drawn pixels or a thrown
 * error, and the service test watches when warming() turns false.
 */
#include "platform/render/shader_warmup.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "render_fixture.h"

namespace engine {
namespace {

using ShaderWarmupTest = RenderTest;

// A picture of zero size also counts as blank, since no pixel is looked at.
bool Blank(const Picture& picture) {
    for (int y = 0; y < picture.height; y++)
        for (int x = 0; x < picture.width; x++)
            if (picture.At(x, y) != 0) return false;
    return true;
}

TEST_F(ShaderWarmupTest, WarmsEveryDrawableShaderOneAStepWithoutDrawingAPixel) {
    std::vector<std::string> names = ShaderWarmup::AllDrawable();
    auto has = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    EXPECT_TRUE(has("lit") && has("wound") && has("additive"));
    EXPECT_FALSE(has("common") || has("lit_surface"));  // parts that shaders include, not shaders of their own

    ShaderWarmup warmup(names);
    // Starts at 1 because the call that returns true ends the loop uncounted: for three names, two
    // false returns bring it to 3.
    size_t steps = 1;
    while (!warmup.Step(0)) steps++;
    EXPECT_EQ(steps, names.size());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(Blank(ReadScreen(0, 0, kWidth, kHeight)));
}

TEST_F(ShaderWarmupTest, TheServiceLeavesTheFirstFrameAloneAndWarmsOnTheNext) {
    auto& service = world.Get<RenderService>();
    service.WarmShaders({"lit", "unlit"}, 1000);
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(service.warming());
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(service.warming());
}

TEST_F(ShaderWarmupTest, AShaderWithoutAFileNamesItself) {
    ShaderWarmup warmup({"no_such_shader"});
    try {
        warmup.Step(0);
        // Reached when Step returns without throwing.
        FAIL() << "warmed";
    } catch (const CheckedError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("no_such_shader"));
    }
}

}  // namespace
}  // namespace engine
