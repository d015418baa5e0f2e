// The scene checks: the pointer's line carried into another camera's view, and the rotation written to the log.
#include "body/scene_probes.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "platform/scene/log.h"
#include "wound_world.h"

namespace tests {
namespace {

using engine::vec2;
using engine::vec3;

// The skin of the wound world, seen from straight above, with a second camera 100 to the side of the main one.
struct PointerLine {
    PointerLine() {
        w.skin->GetComponent<engine::BoxCollider>()->SetSize({2, 1, 2});
        auto side = w.world.CreateObject("Tool Camera");
        side->transform().SetPosition({100, WoundWorld::EyeHeight, 0});
        side->transform().SetEulerAngles({90, 0, 0});
        side->AddComponent<engine::Camera>();
        probe = w.world.CreateObject("Probe")->AddComponent<LineRendererTest>();
        probe->cam = side;
        w.Frames();
    }
    engine::LineRenderer& line() { return *probe->lineRenderer; }
    vec2 centre() { return {w.world.device().screenWidth / 2.0f, w.world.device().screenHeight / 2.0f}; }
    WoundWorld w;
    engine::Handle<LineRendererTest> probe;
};

void ExpectNear(vec3 a, vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f) << a.x << " " << a.y << " " << a.z; }

TEST(PointerLine, RunsDownTheNormalToThePointAsTheOtherCameraSeesItAndFlickers) {
    PointerLine p;
    EXPECT_FALSE(p.line().enabled());
    p.w.world.input().FingerDown(0, p.centre());
    std::vector<float> alphas;
    for (int i = 0; i < 6; i++) {
        p.w.Frames();
        alphas.push_back(p.line().startColor.a);
    }
    ASSERT_TRUE(p.line().enabled());
    ASSERT_EQ(p.line().positionCount(), 2);
    ExpectNear(p.line().positions[1], {100, 0, 0});
    ExpectNear(p.line().positions[0], {100, LineRendererTest::Reach, 0});
    EXPECT_FLOAT_EQ(p.line().startWidth, LineRendererTest::Width);
    EXPECT_EQ(p.line().startColor.r, 1);
    EXPECT_EQ(p.line().startColor.g, 0);
    // At 40 a second and 60 frames a second the alpha turns every frame or two, never leaving 0 to 1.
    EXPECT_NE(*std::min_element(alphas.begin(), alphas.end()), *std::max_element(alphas.begin(), alphas.end()));
    for (float a : alphas) EXPECT_TRUE(a >= 0 && a <= 1) << a;

    p.w.world.input().FingerUp(0, p.centre());
    p.w.Frames(3);
    EXPECT_FALSE(p.line().enabled());
}

TEST(PointerLine, APointerOffTheBodyShowsNoLine) {
    PointerLine p;
    p.w.world.input().FingerDown(0, {5, 5});
    p.w.Frames(3);
    EXPECT_FALSE(p.line().enabled());
}

TEST(RotationProbe, WritesOneLineWhenItStarts) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&lines](engine::LogLevel, const std::string& text) { lines.push_back(text); });
    {
        WoundWorld w;
        lines.clear();
        w.world.CreateObject("Turned")->AddComponent<TestQua>();
        w.Frames(5);
    }
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Turned") != std::string::npos; }),
              1);
}

}  // namespace
}  // namespace tests
