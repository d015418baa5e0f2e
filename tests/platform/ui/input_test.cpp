/*
 * Sends finger presses, moves and lifts at a UI tree and checks which widget hears what, and in
 * which order. Buttons made by the helper carry an Ear that writes its calls to the shared heard
 * list, which SetUp empties before a test. Down, Move and Up have delivered their calls when they
 * return, so a test can look at the list or change the tree between them; fingers put straight
 * into world.input() wait for the next frame.
 */
#include <gtest/gtest.h>

#include "platform/scene/registry.h"
#include "platform/ui/event_listener.h"
#include "ui_fixture.h"

namespace engine {
namespace {

std::vector<std::string> heard;

// Writes every widget call it gets into `heard`, with its object's name.
class Ear : public Component, public WidgetHandler {
public:
    void OnPress(bool pressed) override { heard.push_back(name() + (pressed ? ".press" : ".release")); }
    void OnClick() override { heard.push_back(name() + ".click"); }
    void OnDragStart() override { heard.push_back(name() + ".dragStart"); }
    void OnDrag(vec2) override { heard.push_back(name() + ".drag"); }
    void OnDragEnd() override { heard.push_back(name() + ".dragEnd"); }
};
ENGINE_COMPONENT(Ear);

class InputTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        heard.clear();
        MakeRoot();
    }
    // The button is centred on `at`, so it reaches 50 to each side and 30 up and down.
    Object& Button(Object& parent, const std::string& name, int depth, vec2 at = {0, 0}) {
        Object& b = AddButton(parent, name, at, {100, 60}, depth);
        b.AddComponent<Ear>();
        return b;
    }
    void Tap(vec2 p) {
        Down(p);
        Up(p);
    }
};

TEST_F(InputTest, TheTopWidgetByPanelDepthThenWidgetDepthTakesTheTouch) {
    struct Case {
        int panelA, depthA, panelB, depthB;
        const char* winner;
    } cases[] = {
        {0, 1, 0, 2, "B"},                     // panels of one depth: the higher widget
        {0, 5, 0, 2, "A"}, {1, 0, 0, 9, "A"},  // a higher panel beats any widget depth below it
        {0, 9, 3, 0, "B"}, {2, 4, 2, 4, "B"},  // a tie goes to the later one in the hierarchy, as it is drawn on top
    };
    for (const Case& c : cases) {
        Object& pa = AddPanel(*root, "PA", c.panelA);
        Object& pb = AddPanel(*root, "PB", c.panelB);
        Button(pa, "A", c.depthA);
        Button(pb, "B", c.depthB);
        heard.clear();
        // The point lies inside both buttons, so depth and order decide; in {0, 9, 3, 0} B wins
        // with widget depth 0 because panel 3 beats panel 0.
        Tap(Pixel({10, 10}));
        EXPECT_EQ(heard.front(), std::string(c.winner) + ".press") << c.panelA << c.depthA << c.panelB << c.depthB;
        world.Destroy(pa);
        world.Destroy(pb);
        // Destroyed objects are freed at the frame's sweep, so the next round starts without them.
        Frames(1);
    }
}

TEST_F(InputTest, HiddenDisabledAndClippedWidgetsLetTouchesThrough) {
    Button(*root, "Under", 0);
    Object& over = Button(*root, "Over", 5);
    auto tapUnder = [&] {
        heard.clear();
        Tap(Pixel({0, 0}));
        return heard.front();
    };
    over.GetComponent<WidgetCollider>()->SetEnabled(false);
    EXPECT_EQ(tapUnder(), "Under.press");
    // Each obstacle is lifted before the next is set, so one condition at a time lets the touch
    // through.
    over.GetComponent<WidgetCollider>()->SetEnabled(true);
    over.GetComponent<Sprite>()->SetEnabled(false);
    EXPECT_EQ(tapUnder(), "Under.press");
    over.GetComponent<Sprite>()->SetEnabled(true);
    over.GetComponent<Sprite>()->SetAlpha(0);
    EXPECT_EQ(tapUnder(), "Under.press");
    over.GetComponent<Sprite>()->SetAlpha(1);
    EXPECT_EQ(tapUnder(), "Over.press");

    // Outside its panel's clip region a widget takes nothing, even over a lower one.
    Object& clipped = AddPanel(*root, "Clip", 9);
    auto panel = clipped.GetComponent<Panel>();
    panel->clipping = Clipping::SoftClip;
    // Centre and size: this region spans y 150 to 250, so the tap at the origin misses it though
    // InClip itself lies there.
    panel->baseClipRegion = {0, 200, 100, 100};
    Button(clipped, "InClip", 0);
    EXPECT_EQ(tapUnder(), "Over.press");
    panel->baseClipRegion = {0, 0, 100, 100};
    EXPECT_EQ(tapUnder(), "InClip.press");
}

TEST_F(InputTest, AColliderFollowsItsWidgetUntilToldNotTo) {
    Object& b = Button(*root, "B", 0);
    auto sprite = b.GetComponent<Sprite>();
    // Half of 300 is 150, so the collider must have grown for a tap at 140 to land.
    sprite->SetWidth(300);
    Tap(Pixel({140, 0}));
    EXPECT_EQ(heard.back(), "B.click");
    sprite->SetAutoResizeBoxCollider(false);
    sprite->SetWidth(100);
    Tap(Pixel({140, 0}));  // still 300 wide
    EXPECT_EQ(heard.back(), "B.click");
    heard.clear();
    // The box stays 300 wide and ends at 150, so a tap at 200 misses although the sprite now
    // reaches 300.
    sprite->SetWidth(600);
    Tap(Pixel({200, 0}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, APressIsKnownInItsFirstFrameAndATapClicksAfterTheRelease) {
    Object& b = Button(*root, "B", 0);
    bool held = false;
    EventListener::Get(b).onPress.Subscribe(&*b.GetComponent<Ear>(), [&](bool p) { held = p; });
    Down(Pixel({0, 0}));
    EXPECT_TRUE(held);
    Move(Pixel({3, 2}));  // within the threshold
    Up(Pixel({3, 2}));
    EXPECT_FALSE(held);
    EXPECT_EQ(heard, (std::vector<std::string>{"B.press", "B.release", "B.click"}));
}

TEST_F(InputTest, ADragPastTheThresholdCancelsTheClickEvenWhenTheFingerComesBack) {
    Button(*root, "B", 0);
    Down(Pixel({0, 0}));
    // 20 is past the threshold, so this move brings both dragStart and the first drag; coming back
    // to the start later does not bring the click back.
    Move(Pixel({20, 0}));
    Move(Pixel({22, 0}));
    Move(Pixel({0, 0}));
    Up(Pixel({0, 0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"B.press", "B.dragStart", "B.drag", "B.drag", "B.drag", "B.dragEnd",
                                               "B.release"}));
}

TEST_F(InputTest, TheFirstDragCarriesTheWholeWayFromThePress) {
    Object& b = Button(*root, "B", 0);
    vec2 total(0);
    EventListener::Get(b).onDrag.Subscribe(&*b.GetComponent<Ear>(), [&](vec2 d) { total += d; });
    Down({240, 400});
    // Reports the full 30 from the press, with nothing taken off for the threshold; the next move
    // adds 10, making 40.
    Move({240, 430});
    Move({240, 440});
    EXPECT_EQ(total, vec2(0, 40));
    Up({240, 440});
}

TEST_F(InputTest, ThePressedWidgetGetsItsReleaseWhenCoveredOrMoved) {
    Object& a = Button(*root, "A", 0);
    Down(Pixel({0, 0}));
    Object& cover = AddPanel(*root, "Cover", 50);
    Button(cover, "Top", 0);
    Object& elsewhere = *world.CreateObject("Elsewhere");
    // Out of the UI root, then inactive, and covered: the release still goes to the widget that
    // took the press, not to what is under the finger now.
    a.transform().SetParent(elsewhere.handle());
    a.SetActive(false);
    Up(Pixel({0, 0}));
    // No click: the finger lifted over another widget.
    EXPECT_EQ(heard, (std::vector<std::string>{"A.press", "A.release"}));
}

TEST_F(InputTest, FingersPressAndReleaseTheirOwnWidgets) {
    Button(*root, "Left", 0, {-120, 0});
    Button(*root, "Right", 0, {120, 0});
    // Both fingers go in before one frame runs, so the two presses arrive together.
    world.input().FingerDown(1, Pixel({-120, 0}));
    world.input().FingerDown(2, Pixel({120, 0}));
    Frames(1);
    EXPECT_EQ(widgets->PressedBy(1)->name(), "Left");
    Up(Pixel({120, 0}), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Left.press", "Right.press", "Right.release", "Right.click"}));
    Up(Pixel({-120, 0}), 1);
    EXPECT_EQ(heard.back(), "Left.click");
}

TEST_F(InputTest, AButtonThatShrankWhileHeldStillTakesATapAtItsEdgeUnlessItWasSwitchedOff) {
    Object& b = Button(*root, "B", 0);
    Down(Pixel({48, 0}));
    // The half width falls from 50 to 44, so the finger at 48 is now outside the drawn button.
    b.transform().SetLocalScale(vec3(0.88f));  // as press feedback does
    Up(Pixel({48, 0}));
    EXPECT_EQ(heard.back(), "B.click");
    Down(Pixel({0, 0}));
    b.GetComponent<WidgetCollider>()->SetEnabled(false);
    Up(Pixel({0, 0}));
    EXPECT_EQ(heard.back(), "B.release");
}

TEST_F(InputTest, ADestroyedWidgetHearsNothingMore) {
    Object& b = Button(*root, "B", 0);
    Down(Pixel({0, 0}));
    world.Destroy(b);
    // A move of 30 would start a drag on a living button, as 20 does in the drag test above.
    Move(Pixel({30, 0}));
    Up(Pixel({30, 0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"B.press"}));
}

// Focus lost and back before the next frame: the held finger is cancelled where it was (its button released, not
// clicked), the one that had not yet come down never does, and what the host reports of them later means nothing.
TEST_F(InputTest, LosingFocusCancelsEveryTouchAndLaterReportsOfItsFingersMeanNothing) {
    Button(*root, "Held", 0, {-120, 0});
    Button(*root, "Late", 0, {120, 0});
    Down(Pixel({-120, 0}));
    Move(Pixel({-118, 0}));
    // No frame runs before the focus changes, so this finger is waiting but has not pressed
    // anything.
    world.input().FingerDown(1, Pixel({120, 0}));
    world.SetFocus(false);
    world.SetFocus(true);
    world.input().FingerMove(0, Pixel({-100, 0}));
    Frames(1);
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Canceled);
    // This is the position from before the focus loss; the move to -100 was ignored.
    EXPECT_EQ(world.input().GetTouch(0).position, Pixel({-118, 0}));
    Up(Pixel({-100, 0}));
    EXPECT_EQ(world.input().touchCount(), 0);
    EXPECT_TRUE(world.input().idle());
    EXPECT_EQ(heard, (std::vector<std::string>{"Held.press", "Held.release"}));
    // A fresh press is taken again, so the ignoring ends with the old touches.
    Tap(Pixel({120, 0}));
    EXPECT_EQ(heard.back(), "Late.click");
}

}  // namespace
}  // namespace engine
