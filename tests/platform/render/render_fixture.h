// A world that draws offscreen at the phone's size, for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/world.h"

namespace engine {

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 120, kHeight = 200;

    void SetUp() override { SetUpAt(kWidth, kHeight); }

    // A world that draws at width x height, on a cleared framebuffer.
    void SetUpAt(int width, int height) {
        world.rethrowErrors = true;
        world.MakeCurrent();
        world.device().screenWidth = width;
        world.device().screenHeight = height;
        GlContext::Offscreen(width, height);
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

    // A renderer with its own mesh on a new object.
    MeshRenderer& AddModel(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                           vec3 position = vec3(0)) {
        auto object = world.CreateObject(name);
        object->transform().SetPosition(position);
        object->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
        auto renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return *renderer;
    }

    // A key light that comes from the upper left, in front of a camera that looks along +z.
    Light& AddLight(vec3 toLight = {-1, 1, -1}) {
        auto object = world.CreateObject("Key");
        object->transform().SetForward(-toLight);
        return *object->AddComponent<Light>();
    }

    Picture Draw() {
        world.Frame(1 / 60.0f);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));  // a uniform of the wrong type, for one
        return ReadScreen(0, 0, kWidth, kHeight);
    }

    World world;
};

// A sphere of smooth normals whose triangles face outwards.
std::shared_ptr<Mesh> MakeSphere(float radius, int rings = 16, int segments = 24);
// A flat square in the xy plane facing -z (towards a camera behind it), uv from 0 to 1.
std::shared_ptr<Mesh> MakeQuad(float size, vec2 uvFrom = {0, 0}, vec2 uvTo = {1, 1});
float Brightness(uint32_t rgba);

// The pixel's red, green and blue, without alpha.
inline uint32_t Rgb(const Picture& p, int x, int y) { return p.At(x, y) >> 8; }

}  // namespace engine
