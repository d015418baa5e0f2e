#include "platform/host/window.h"

#include <algorithm>
#include <string>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/host/display.h"

namespace engine {
namespace {

TEST(Window, GivesAnOpenGlEs3ContextThatEachFrameBeginsBlackOnTheGamesArea) {
    Window window({{300, 200}, "test", true, false});  // offscreen
    std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(version.rfind("OpenGL ES 3.", 0), 0u) << version;
    EXPECT_EQ(window.drawableSize(), ivec2(300, 200));
    EXPECT_EQ(window.area(), (Letterbox{0, 0, 300, 200}));

    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);  // what the last frame left
    glViewport(0, 0, 10, 10);
    window.BeginFrame();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(glm::ivec4(viewport[0], viewport[1], viewport[2], viewport[3]), glm::ivec4(0, 0, 300, 200));
    Display display;
    display.area = window.area();
    auto pixels = display.ReadPixels();
    ASSERT_EQ(pixels.size(), size_t(300 * 200 * 4));
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), 300 * 200 * 3);  // black, opaque
}

TEST(Window, WithoutADisplayFailsWithOneClearLine) {
    std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    try {
        Window window({});
        ADD_FAILURE() << "a window opened without a display";
    } catch (const WindowError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("No display", 0), 0u) << e.what();
    }
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
}  // namespace engine
