// A world that draws offscreen at the phone's size, for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/world.h"

namespace engine {

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 120, kHeight = 200;

    void SetUp() override {
        world.rethrowErrors = true;
        world.MakeCurrent();
        world.device().screenWidth = kWidth;
        world.device().screenHeight = kHeight;
        GlContext::Offscreen(kWidth, kHeight);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);  // what earlier tests drew stays in the shared framebuffer
        world.Provide(std::make_unique<RenderService>());
    }

    Camera& AddCamera(const std::string& name, vec3 position, vec3 euler = {0, 0, 0}) {
        auto object = world.CreateObject(name);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        return *object->AddComponent<Camera>();
    }

    Picture Draw() {
        world.Frame(1 / 60.0f);
        return ReadScreen(0, 0, kWidth, kHeight);
    }

    World world;
};

// The pixel's red, green and blue, without alpha.
inline uint32_t Rgb(const Picture& p, int x, int y) { return p.At(x, y) >> 8; }

}  // namespace engine
