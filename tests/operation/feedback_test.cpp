// The feedback widgets that instruments use: the progress badge and the pulse of the health bar.
#include <gtest/gtest.h>

#include "operation_world.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"

namespace tests {
namespace {

TEST(Feedback, TheBadgeShowsThePercentAboveItsPointAndHidesAfterASecondOrForTwoFingers) {
    OperationWorld w;
    w.StartScreenOnly();
    auto badge = w.world.CreateObject("CompletePercent", w.playing().gameObject().handle());
    auto label = w.world.CreateObject("Label", badge)->AddComponent<engine::Label>();
    w.playing().completePercentGo = badge;
    w.playing().completePercentLabel = label;
    // Both objects start hidden, so the call has to switch on the label as well as its parent.
    badge->SetActiveRecursively(false);
    // A share above 1 is capped at 100%.
    w.playing().SetCompletePercentLabel(1.5f);
    EXPECT_TRUE(badge->activeSelf() && label->gameObject().activeSelf());
    EXPECT_EQ(label->text(), "100%");
    // The normalised point (0.5, 0.7) on the 480 x 800 screen, 50 units higher.
    EXPECT_EQ(badge->transform().localPosition(), engine::vec3(0, 210, 0));
    // With true the point is normalised: x is (0.25 - 0.5) * 480 = -120, and y is the centre plus
    // the lift of 50. The percent is cut, not rounded, so 0.426 reads 42%.
    w.playing().SetCompletePercentLabel({0.25f, 0.5f, 0}, 0.426f, true);
    EXPECT_EQ(label->text(), "42%");
    EXPECT_EQ(badge->transform().localPosition(), engine::vec3(-120, 50, 0));
    w.Seconds(0.9f);
    EXPECT_TRUE(badge->activeSelf());
    w.Seconds(0.2f);
    EXPECT_FALSE(badge->activeSelf() || label->gameObject().activeSelf());
    // With false the point is already a local position and is taken as it stands, without the
    // lift.
    w.playing().SetCompletePercentLabel({7, 8, 0}, 0.5f, false);
    EXPECT_EQ(badge->transform().localPosition(), engine::vec3(7, 8, 0));
    w.world.input().FingerDown(0, {10, 10});
    w.world.input().FingerDown(1, {50, 10});
    // One frame with two fingers down is enough, long before the second is over.
    w.Frames();
    EXPECT_FALSE(badge->activeSelf());
}

TEST(Feedback, TheHealthBarPulsesOutAndComesBack) {
    OperationWorld w;
    w.StartScreenOnly();
    auto bar = w.world.CreateObject("HpSlider", w.playing().gameObject().handle());
    bar->transform().SetLocalPosition({13, -27, 0});
    w.playing().hpSlider = bar;
    w.playing().ShowHpSliderAnimation();
    // Half a second in, the bar is at its furthest: 23 units lower and a fifth larger, with x
    // unchanged.
    w.Seconds(0.5f);
    EXPECT_EQ(bar->transform().localPosition(), engine::vec3(13, -50, 0));
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.2f);
    // Two seconds after the start, place and scale must be back exactly, or repeated pulses would
    // shift the bar.
    w.Seconds(1.5f);
    EXPECT_EQ(bar->transform().localPosition(), engine::vec3(13, -27, 0));
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1);
}

}  // namespace
}  // namespace tests
