#include "platform/host/window.h"

#include <algorithm>
#include <string>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/render/gl_context.h"
#include "platform/render/screenshot.h"

namespace engine {
namespace {

TEST(Window, GivesAnOpenGlEs3ContextAndAFramebufferOfTheAreasSizeThatKeepsItsPixels) {
#ifdef __SANITIZE_ADDRESS__
    // The software GL driver keeps what it compiles for its first drawing, and is unloaded with the window.
    __lsan::ScopedDisabler driverAllocations;
#endif
    Window window({{300, 200}, "test", true, false});  // offscreen
    std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(version.rfind("OpenGL ES 3.", 0), 0u) << version;
    EXPECT_TRUE(GlContext::alive());
    EXPECT_EQ(window.area(), (Letterbox{0, 0, 300, 200}));

    window.BeginFrame();
    GLint bound = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_NE(bound, 0);  // the game's own, which Present copies between the bars
    EXPECT_EQ(glm::ivec4(viewport[0], viewport[1], viewport[2], viewport[3]), glm::ivec4(0, 0, 300, 200));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    // The next frame begins on this one's pixels, which the drawing service draws over where they changed.
    window.BeginFrame();
    Picture picture = ReadScreen(0, 0, 300, 200);
    EXPECT_EQ(picture.At(0, 0), 0xff0000ffu);
    EXPECT_EQ(picture.At(299, 199), 0xff0000ffu);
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
