/*
 * Drives a clipped list, its grid, a slider and toggles with simulated touches and whole frames,
 * and checks where things end up. The grid places the cells, the scroll view takes its bounds from
 * them, and dragging moves the view's transform while the panel's clip offset moves the opposite
 * way. Layout and coasting happen as frames run, so a test that changes either lets frames pass
 * before it looks, unless it calls the immediate method.
 */
#include <gtest/gtest.h>

#include "platform/ui/grid.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A vertical list of ten 50-unit cells in a 200 × 200 clipped view at the middle of the screen.
class ScrollTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeRoot();
        Object& viewObject = AddPanel(*root, "View", 1);
        panel = &*viewObject.GetComponent<Panel>();
        panel->clipping = Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 200, 200};
        panel->clipSoftness = {0, 0};
        view = &*viewObject.AddComponent<ScrollView>();
        Object& gridObject = *world.CreateObject("Grid", viewObject.handle());
        // The first cell's centre is at 75 and half its height is 25, so its top meets the view's
        // top edge at 100.
        gridObject.transform().SetLocalPosition({0, 75, 0});
        grid = &*gridObject.AddComponent<Grid>();
        grid->arrangement = GridArrangement::Vertical;
        grid->cellHeight = 50;
        for (int i = 0; i < 10; i++) {
            Object& cell = AddButton(gridObject, "Cell" + std::to_string(i), {0, 0}, {180, 50}, 1);
            // Lets a finger that lands on a cell drag the list; the cells fill most of the view,
            // so strokes start on one.
            cell.AddComponent<DragScrollView>();
        }
        // Places the cells, so the bounds the tests read are those of a laid-out list.
        Frames(1);
    }
    // The bounds are in the view's own space, which moves as it scrolls; adding the view's
    // position gives the edge as seen from the middle of the screen, where the region runs from
    // -100 to 100.
    float ContentTop() { return view->bounds().w + view->transform().localPosition().y; }
    float ContentBottom() { return view->bounds().y + view->transform().localPosition().y; }
    // A quick upward stroke of `distance` units over a few frames, then the finger lifts.
    void Fling(float distance) {
        vec2 p = Pixel({0, 0});
        Down(p);
        // Four equal steps, so a stroke of 80 moves 20 at a time and leaves the view a speed to
        // coast on.
        for (int i = 1; i <= 4; i++) Move(p + vec2(0, distance * float(i) / 4));
        Up(p + vec2(0, distance));
    }
    Panel* panel = nullptr;
    ScrollView* view = nullptr;
    Grid* grid = nullptr;
};

TEST_F(ScrollTest, TheGridLaysCellsOutAndSaysSo) {
    // The fourth cell lies three cells of 50 below the first.
    EXPECT_EQ(grid->transform().GetChild(3)->transform().localPosition(), vec3(0, -150, 0));
    int told = 0;
    grid->onReposition.Subscribe(view, [&] { told++; });
    grid->transform().GetChild(0)->SetActive(false);
    // Asks for a new layout in the next frame, whereas Reposition further down does it at once.
    grid->repositionNow = true;
    Frames(1);
    EXPECT_EQ(told, 1);
    // The hidden first cell takes no place, so the fourth child moves up to the third slot: 2 × 50
    // down.
    EXPECT_EQ(grid->transform().GetChild(3)->transform().localPosition(), vec3(0, -100, 0));
    grid->maxPerLine = 3;
    grid->arrangement = GridArrangement::Horizontal;
    grid->cellWidth = 60;
    grid->Reposition();
    // With the first cell still hidden, child 5 is in slot 4. At three to a line that is the
    // second row, second column: 60 across and 50 down.
    EXPECT_EQ(grid->transform().GetChild(5)->transform().localPosition(), vec3(60, -50, 0));
}

TEST_F(ScrollTest, ACentredGridKeepsTheCellsInUseAroundItsOrigin) {
    grid->arrangement = GridArrangement::Horizontal;
    grid->cellWidth = 60;
    grid->centred = true;
    for (int i = 2; i < 10; i++) grid->transform().GetChild(i)->SetActive(false);
    grid->Reposition();
    // Two cells 60 apart centre on the origin at -30 and 30; with one left, it sits on the origin
    // itself.
    EXPECT_EQ(grid->transform().GetChild(0)->transform().localPosition(), vec3(-30, 0, 0));
    EXPECT_EQ(grid->transform().GetChild(1)->transform().localPosition(), vec3(30, 0, 0));
    grid->transform().GetChild(1)->SetActive(false);
    grid->Reposition();
    EXPECT_EQ(grid->transform().GetChild(0)->transform().localPosition(), vec3(0, 0, 0));
}

TEST_F(ScrollTest, AFlingCoastsOnAndStopsWithinTheContent) {
    EXPECT_FLOAT_EQ(ContentTop(), 100);  // the first cell at the top of the view
    Fling(80);
    float released = view->transform().localPosition().y;
    EXPECT_GT(released, 60);
    Frames(120);
    EXPECT_GT(view->transform().localPosition().y, released + 20);  // it went on after the finger lifted
    EXPECT_FALSE(view->isMoving());
    // A zero offset means the content needs no pulling back into the view.
    EXPECT_EQ(view->ConstrainOffset(), vec2(0));
    // The clip offset moved the other way: the region is where it was on the screen.
    EXPECT_FLOAT_EQ(panel->clipOffset.y + view->transform().localPosition().y, 0);

    // A hard fling goes no further than the last cell.
    for (int i = 0; i < 3; i++) Fling(400);
    Frames(180);
    // The content is 500 high in a view of 200, so it can travel 300. The three strokes ask for
    // 1200, and it must still stop with its bottom edge at the view's.
    EXPECT_NEAR(ContentBottom(), -100, 0.5f);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollTest, PulledPastTheStartItSpringsBack) {
    vec2 p = Pixel({0, 0});
    Down(p);
    // Pulling down at the start leaves nothing to show above, so the list gives way by about half:
    // roughly 50 of the 100 units, past the 30 asked for below.
    Move(p - vec2(0, 60));
    Move(p - vec2(0, 100));
    EXPECT_LT(ContentTop(), 100 - 30);  // it follows, if only half as far
    Up(p - vec2(0, 100));
    Frames(90);
    EXPECT_FLOAT_EQ(ContentTop(), 100);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollTest, DragAmountShowsTheStartOrTheEndAndADisabledViewStaysPut) {
    view->SetDragAmount(0, 1);
    EXPECT_NEAR(ContentBottom(), -100, 1e-3f);
    view->ResetPosition();
    EXPECT_NEAR(ContentTop(), 100, 1e-3f);
    // The cells can still be pressed, so this shows that a disabled view ignores the drag they
    // pass on.
    view->SetEnabled(false);
    Fling(100);
    EXPECT_NEAR(ContentTop(), 100, 1e-3f);
}

TEST_F(ScrollTest, ASliderFollowsTheFingerAndTogglesOfAGroupExclude) {
    Object& bar = AddButton(*root, "Bar", {0, -300}, {200, 20}, 0);
    auto slider = bar.AddComponent<Slider>();
    slider->backgroundWidget = bar.GetComponent<Sprite>();
    slider->foregroundWidget = bar.GetComponent<Sprite>();
    // Eleven steps make ten equal intervals, so values are tenths.
    slider->numberOfSteps = 11;
    int changes = 0;
    slider->onChange.Subscribe(&*slider, [&] { changes++; });
    // The bar runs from x -100 to 100, so -50 is a quarter of the way along.
    Down(Pixel({-50, -300}));
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);  // 0.25 to the nearest tenth
    Move(Pixel({100, -300}));
    Move(Pixel({130, -300}));
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Up(Pixel({130, -300}));
    // The second move runs past the end and is held at 1, so it reports no change: the calls were
    // for 0.3 and for 1.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(bar.GetComponent<Sprite>()->drawRegion(), vec4(0, 0, 1, 1));

    auto makeToggle = [&](const std::string& name, vec2 at) {
        auto t = AddButton(*root, name, at, {40, 40}, 0).AddComponent<Toggle>();
        t->group = 1;
        return t;
    };
    auto a = makeToggle("A", {-100, 300}), b = makeToggle("B", {100, 300});
    // Set before the first frame, so A begins as the one that is on and tapping B has to turn it
    // off.
    a->startsActive = true;
    Frames(1);
    Down(Pixel({100, 300}));
    Up(Pixel({100, 300}));
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    Down(Pixel({100, 300}));
    Up(Pixel({100, 300}));
    EXPECT_TRUE(b->value());  // one of the group stays on
    EXPECT_EQ(Toggle::GetActiveToggle(world, 1), Handle<Toggle>(b));
}

}  // namespace
}  // namespace engine
