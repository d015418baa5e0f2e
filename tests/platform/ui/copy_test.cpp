/*
 * Builds a button with a filled sprite, a label, a slider and a tween, clones it while live, and
 * reads the fields back from the clone. Plain values must match what was set, while the slider's
 * widget reference must lead into the clone instead of back to the original.
 */
#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tween.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class CopyTest : public UITest {};

// Every widget names all of its fields, so a copy of a live object keeps them and points into itself.
TEST_F(CopyTest, ACopiedBarKeepsItsWidgetsFieldsAndPointsAtItsOwnParts) {
    MakeRoot();
    Object& bar = AddButton(*root, "Bar", {0, 0}, {200, 30}, 4);
    Object& fill = *world.CreateObject("Fill", bar.handle());
    auto sprite = fill.AddComponent<Sprite>();
    sprite->SetSpriteName("uitest/ui_white");
    sprite->type = SpriteType::Filled;
    sprite->fillDirection = FillDirection::Radial360;
    sprite->SetFillAmount(0.4f);
    sprite->SetPivot(Pivot::TopLeft);
    auto label = world.CreateObject("Text", bar.handle())->AddComponent<Label>();
    label->SetFont(Font::Load("number"));
    label->effect = TextEffect::Outline;
    label->SetText("[b]42");
    auto slider = bar.AddComponent<Slider>();
    // Points at a child of the bar, so the clone has to redirect it to its own Fill, which is
    // looked up by name below.
    slider->foregroundWidget = sprite;
    slider->direction = BarDirection::BottomToTop;
    auto pulse = bar.AddComponent<TweenScale>();
    pulse->style = TweenStyle::PingPong;
    pulse->to = vec3(1.1f);

    // No frame runs between the clone and the checks, so the values read back come straight from
    // the copying.
    Object& copy = *world.Clone(bar, root->handle());
    auto s = copy.transform().Find("Fill")->GetComponent<Sprite>();
    EXPECT_EQ(s->spriteName(), "uitest/ui_white");
    EXPECT_EQ(s->type, SpriteType::Filled);
    EXPECT_EQ(s->fillDirection, FillDirection::Radial360);
    EXPECT_EQ(s->fillAmount(), 0.4f);
    EXPECT_EQ(s->pivot(), Pivot::TopLeft);
    auto l = copy.transform().Find("Text")->GetComponent<Label>();
    EXPECT_EQ(l->text(), "[b]42");
    EXPECT_EQ(l->font(), Font::Load("number"));
    EXPECT_EQ(l->effect, TextEffect::Outline);
    // The 4 was given to AddButton as the bar's depth.
    EXPECT_EQ(copy.GetComponent<Sprite>()->depth(), 4);
    EXPECT_EQ(copy.GetComponent<Slider>()->foregroundWidget.get(), s.get());
    EXPECT_EQ(copy.GetComponent<Slider>()->direction, BarDirection::BottomToTop);
    EXPECT_EQ(copy.GetComponent<TweenScale>()->to, vec3(1.1f));
    EXPECT_EQ(copy.GetComponent<TweenScale>()->style, TweenStyle::PingPong);
}

}  // namespace
}  // namespace engine
