// Screen, viewport and world points of perspective and orthographic cameras, with screen pixels from the bottom
// left and the camera looking along its own +z.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace engine {
namespace {

void ExpectNear(vec3 a, vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.MakeCurrent();
        world.rethrowErrors = true;
        auto object = world.CreateObject("Main");
        object->transform().SetPosition({-11, 19.3f, 2});
        object->transform().SetEulerAngles({70, 180, 0});
        camera = object->AddComponent<Camera>().get();
    }
    World world;
    Camera* camera;
};

TEST_F(CameraTest, TheMiddleOfTheScreenIsStraightAheadAndPixelsCountFromTheBottomLeft) {
    vec3 ahead = camera->transform().position() + camera->transform().forward() * 10.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {240, 400, 10});
    // Up in the camera's own frame is up on the screen; its right is to the screen's right.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + camera->transform().up()).y, 400);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + camera->transform().right()).x, 240);
    // The top edge of a 60 degree view at distance 10 is tan(30) * 10 above the middle.
    vec3 top = ahead + camera->transform().up() * (std::tan(30 * kDeg2Rad) * 10);
    ExpectNear(camera->WorldToScreenPoint(top), {240, 800, 10});
    ExpectNear(camera->WorldToViewportPoint(top), {0.5f, 1, 10});
}

TEST_F(CameraTest, PointsGoBetweenScreenAndWorldBothWays) {
    struct Case {
        bool orthographic;
        vec4 rect;
    };
    for (Case c : {Case{false, {0, 0, 1, 1}}, Case{true, {0, 0, 1, 1}}, Case{false, {0.25f, 0.5f, 0.5f, 0.5f}}}) {
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 10;
        camera->rect = c.rect;
        for (vec3 screen : {vec3(0, 0, 1), vec3(240, 400, 7), vec3(479, 13, 30), vec3(131, 777, 0.5f)}) {
            vec3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f);
            vec3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world, 2e-3f);
        }
    }
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughWhatIsDrawnThere) {
    vec3 target{-11.5f, 9, 4};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        vec3 screen = camera->WorldToScreenPoint(target);
        Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        float along = glm::dot(target - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), target, 1e-3f);
        // The ray starts on the near plane, in front of the camera.
        EXPECT_NEAR(glm::dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                    camera->nearClipPlane, 1e-4f);
        if (orthographic) ExpectNear(ray.direction, camera->transform().forward(), 1e-5f);
    }
}

TEST_F(CameraTest, TheToolCameraSeesTwentyUnitsHighWhateverItsWidth) {
    camera->transform().SetPosition({140, 45, 45});
    camera->transform().SetEulerAngles({0, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 10;
    ExpectNear(camera->ScreenToWorldPoint({240, 800, 5}), {140, 55, 50});
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 5}), {140 - 6, 35, 50});  // aspect 0.6: half-width 6
}

}  // namespace
}  // namespace engine
