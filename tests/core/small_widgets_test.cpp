/*
 * Checks small interface helpers, first the functions that only turn numbers into text, then
 * components and helpers that need objects in a world. Those tests make their own World and make
 * it current before creating objects. Where a component does its work on starting, a frame is run
 * before the results are read.
 */
#include <gtest/gtest.h>

#include "core/label_helpers.h"
#include "core/slider_labels.h"
#include "core/sub_panel.h"
#include "core/ui_common.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_texture.h"

namespace tests {
namespace {

TEST(SmallWidgets, PercentTextsCutOrRoundAsTheirLabelsSay) {
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    for (auto [value, text] : {std::pair{0.125f, "[b]12%"}, {0.135f, "[b]14%"}, {0.5f, "[b]50%"}, {1.0f, "[b]100%"}}) {
        EXPECT_EQ(SliderPercent::PercentText(value), text) << value;
    }
    // Cut after one decimal and not rounded, so 45.67 shows as 45.6.
    for (auto [value, text] : {std::pair{0.4567f, "45.6%"}, {0.005f, "0.5%"}, {1.0f, "100.0%"}}) {
        EXPECT_EQ(UILableValue::PercentText(value), text) << value;
    }
    // The diagonal of 1080 by 1920 is about 2202.9 pixels; divided by 400 per inch that is 5.507,
    // shown as 5.51.
    EXPECT_EQ(DPI::DiagonalText(1080, 1920, 400), "5.51");
    std::string first = std::string(17, ' ') + std::string(35, '_');
    // A length of 20 gets the first line only, while 45 adds 102 underscores to it.
    EXPECT_EQ(UnderlineAdapt::Lines(45), first + std::string(102, '_'));
    EXPECT_EQ(UnderlineAdapt::Lines(20), first);
}

TEST(SmallWidgets, ALabelledSliderBelowOnePercentHidesAndEmptiesItself) {
    engine::World world;
    world.rethrowErrors = true;
    world.MakeCurrent();
    auto bar = world.CreateObject("Bar");
    auto fill = world.CreateObject("Fill", bar)->AddComponent<engine::Widget>();
    auto slider = bar->AddComponent<engine::ProgressBar>();
    slider->foregroundWidget = fill;
    slider->SetValue(0.3f);
    auto text = world.CreateObject("Value");
    auto label = text->AddComponent<engine::Label>();
    auto value = text->AddComponent<UILableValue>();
    value->front = bar;
    // Lets the label component start and attach to the slider; the next SetValue then takes effect
    // at once, without another frame.
    world.Frame(1 / 60.f);
    slider->SetValue(0.005f);
    // The label keeps the text of the value that was set, although the slider itself is emptied to
    // 0 and its fill made transparent.
    EXPECT_EQ(label->text(), "0.5%");
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(fill->alpha(), 0);
}

TEST(SmallWidgets, WidthAdaptingWidensSpritesAndTexturesByTheScreensAspect) {
    engine::World world;
    world.MakeCurrent();
    world.device().screenWidth = 1080;
    world.device().screenHeight = 1920;
    auto top = world.CreateObject("Top");
    auto sprite = top->AddComponent<engine::Sprite>();
    auto texture = world.CreateObject("Picture", top)->AddComponent<engine::UITexture>();
    UICommon common;
    common.WidthAdapting(*top, true);
    // 0.9375 equals 5/3 divided by the screen's 1920/1080.
    EXPECT_NEAR(common.heightWidthRate, 0.9375f, 1e-4);
    EXPECT_EQ(sprite->width(), 93);
    // The texture sits on a child of the object passed in, so this shows that children are adapted
    // too; HideUI below reaches it in the same way.
    EXPECT_EQ(texture->width(), 93);
    common.HideUI(*top, true);
    EXPECT_FALSE(texture->enabled());
}

// A list that scrolls down inside a screen widened 1.5 times keeps its height's scale on both axes: its clip region
// and offset are narrowed back, and its cells undo the list's own scale.
TEST(SmallWidgets, AScrollViewInAWidenedScreenTakesTheScaleOfItsMovementOnBothAxes) {
    engine::World world;
    world.rethrowErrors = true;
    world.MakeCurrent();
    auto screen = world.CreateObject("Screen");
    screen->transform().SetLocalScale({1.5f, 1, 1});
    auto list = world.CreateObject("List", screen);
    auto panel = list->AddComponent<engine::Panel>();
    panel->baseClipRegion = {30, 10, 300, 200};
    panel->clipOffset = {15, 5};
    list->AddComponent<engine::ScrollView>()->movement = engine::ScrollMovement::Vertical;
    auto cell = world.CreateObject("Cell", list);
    // Added last, when the panel, the scroll view and the cell are already there for it to adjust
    // in the next frame.
    list->AddComponent<SubPanelPosition>();
    world.Frame(1 / 60.f);
    auto near = [](auto a, auto b) { return glm::length(a - b) < 1e-3f; };
    // The screen's 1.5 is cancelled on the list, so its scale in the world is 1 on both axes. To
    // cover the same area the x values grow by 1.5: 30 to 45, 300 to 450 and the offset 15 to
    // 22.5, while the y values stay.
    EXPECT_TRUE(near(list->transform().lossyScale(), engine::vec3(1)));
    EXPECT_TRUE(near(panel->baseClipRegion, engine::vec4(45, 10, 450, 200)));
    EXPECT_TRUE(near(panel->clipOffset, engine::vec2(22.5f, 5)));
    // The list now has a local x scale of 1/1.5, and the cell's 1.5 cancels it, so the cell
    // follows the widened screen again.
    EXPECT_TRUE(near(cell->transform().localScale(), engine::vec3(1.5f, 1, 1)));
}

}  // namespace
}  // namespace tests
