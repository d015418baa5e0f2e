/*
 * Checks tweens by running a world in fixed frames of 1/60 s and reading back the transform or the
 * sprite that they drive. Most tests work on one box with a sprite under the fixture's root; one
 * builds a second world to control when the widget service arrives. Values read in mid-flight get
 * a tolerance of a frame or so, while end values must be exact.
 */
#include "platform/ui/tween.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine {
namespace {

class TweenTest : public UITest {
protected:
    void SetUp() override {
        // The base goes first: it provides the widget service and loads the atlases before the
        // root and the box exist.
        UITest::SetUp();
        MakeRoot();
        box = world.CreateObject("Box", root->handle()).get();
        box->AddComponent<Sprite>();
    }
    // Lets `seconds` pass in frames of 1/60 s.
    void Run(float seconds) { Frames(int(std::lround(seconds * 60))); }
    Object* box = nullptr;
};

TEST_F(TweenTest, TweensRunOnUnscaledTimeWhileTheGameIsPaused) {
    world.time().timeScale = 0;
    auto move = box->AddComponent<TweenPosition>();
    move->from = {0, 0, 0};
    move->to = {100, 0, 0};
    move->duration = 0.5f;
    move->delay = 0.25f;
    int finished = 0;
    move->onFinished.Subscribe(&*move, [&] { finished++; });
    auto scaled = box->AddComponent<TweenScale>();
    scaled->ignoreTimeScale = false;
    scaled->to = {2, 2, 2};

    Run(0.25f);
    // The tolerance allows for one frame: 100 units in 0.5 s are about 3.3 units a frame.
    EXPECT_NEAR(box->transform().localPosition().x, 0, 4);  // still waiting out the delay
    Run(0.25f);
    EXPECT_NEAR(box->transform().localPosition().x, 50, 4);
    // Delay and duration end at 0.75 s, or 45 frames. These 18 bring the total to 48, so the count
    // of 1 also shows that later frames do not report the end again.
    Run(0.3f);
    EXPECT_EQ(box->transform().localPosition().x, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(box->transform().localScale(), vec3(1));  // game time stood still
}

TEST_F(TweenTest, StylesAndDirections) {
    auto alpha = box->AddComponent<TweenAlpha>();
    alpha->from = 0;
    alpha->to = 1;
    alpha->duration = 1;
    auto sprite = box->GetComponent<Sprite>();

    alpha->style = TweenStyle::PingPong;
    // One second up to 1, then half a second back down to 0.5.
    Run(1.5f);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 0.03f);  // on its way back
    EXPECT_EQ(alpha->direction(), -1);

    alpha->style = TweenStyle::Loop;
    // The ping-pong left the direction at -1, so it is turned forward before the reset; otherwise
    // the loop would not start from `from`.
    alpha->PlayForward();
    alpha->ResetToBeginning();
    EXPECT_EQ(sprite->alpha(), 0);  // shown at once
    Run(1.25f);
    EXPECT_NEAR(sprite->alpha(), 0.25f, 0.03f);

    alpha->style = TweenStyle::Once;
    // Starts from about 0.25, so one second is more than the way back needs.
    alpha->PlayReverse();
    Run(1);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_FALSE(alpha->enabled());
}

TEST_F(TweenTest, EasingAndCurvesShapeTheWay) {
    // Ease-in gives 1 - cos 45° = 0.293 at the middle, and ease-out mirrors it with sin 45° =
    // 0.707.
    EXPECT_NEAR(Ease(TweenMethod::EaseIn, 0.5f), 0.293f, 1e-3f);
    EXPECT_NEAR(Ease(TweenMethod::EaseOut, 0.5f), 0.707f, 1e-3f);
    EXPECT_NEAR(Ease(TweenMethod::EaseInOut, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(Ease(TweenMethod::BounceOut, 1), 1, 1e-6f);
    // A curve that overshoots and settles, as a pop-in does.
    std::vector<vec4> pop{{0, 0, 0, 0}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}};
    EXPECT_EQ(EvaluateCurve(pop, 0.7f), 1.1f);
    // Between the keys at 0.7 and 1 the value falls from 1.1 to 1, so at 0.8 it is still above 1.
    // Past the last key, its value holds.
    EXPECT_GT(EvaluateCurve(pop, 0.8f), 1.0f);
    EXPECT_EQ(EvaluateCurve(pop, 2), 1);
}

TEST_F(TweenTest, ATweenMadeBeforeTheServiceStillRuns) {
    World early;
    early.rethrowErrors = true;
    auto o = early.CreateObject("Early");
    auto t = o->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    t->duration = 0.1f;
    // Provided after the tween was added, so the service has to pick up a component that already
    // exists.
    early.Provide(std::make_unique<Widgets>());
    for (int i = 0; i < 10; i++) early.Frame(1 / 60.0f);
    EXPECT_EQ(o->transform().localPosition(), vec3(10, 0, 0));
    // Hands the current world back to the fixture before `early` is destroyed.
    world.MakeCurrent();
}

TEST_F(TweenTest, BeginMovesFromWhereTheObjectIs) {
    box->transform().SetLocalPosition({10, 20, 0});
    TweenPosition& t = TweenPosition::Begin(*box, 0.2f, {10, 120, 0});
    EXPECT_EQ(t.from, vec3(10, 20, 0));
    Run(0.25f);
    EXPECT_EQ(box->transform().localPosition(), vec3(10, 120, 0));
    // A duration of 0 applies the end value inside Begin: no frame runs before the check.
    TweenColor::Begin(*box, 0, Color{0.7f, 0.7f, 0.7f, 0.7f});
    EXPECT_EQ(box->GetComponent<Sprite>()->color(), (Color{0.7f, 0.7f, 0.7f, 0.7f}));
}

}  // namespace
}  // namespace engine
