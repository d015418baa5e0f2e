/*
 * Sends presses and clicks straight to the EventListener of a button object and checks how
 * ButtonBase reacts. Wire attaches a click counter and picks the kind of feedback; Tap then plays
 * press, one frame, release and click in that order, and the counter shows whether the tap got
 * through.
 */
#include "core/button_base.h"

#include <gtest/gtest.h>

#include "core/ui_panel_func.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_collider.h"

namespace tests {
namespace {

class ButtonBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.rethrowErrors = true;
        world.MakeCurrent();
        object = world.CreateObject("Button");
        collider = object->AddComponent<engine::WidgetCollider>();
    }
    ButtonBase& Wire(bool scale) {
        auto button = UIPanelFunc::InitSingleButton(*object);
        button->OnClick = [this](ButtonBase&) { clicks++; };
        button->Init(false, false, scale);
        return *button;
    }
    void Tap() {
        auto& listener = engine::EventListener::Get(*object);
        listener.onPress.Raise(true);
        world.Frame(1 / 60.f);
        listener.onPress.Raise(false);
        listener.onClick.Raise();
    }
    engine::World world;
    engine::Handle<engine::Object> object;
    engine::Handle<engine::WidgetCollider> collider;
    int clicks = 0;
};

TEST_F(ButtonBaseTest, AButtonWithoutScaleFeedbackFadesToGreyAndBack) {
    auto color = object->AddComponent<engine::TweenColor>();
    // The scale tween is present but Wire(false) turns scale feedback off, so the colour tween has
    // to carry the press.
    object->AddComponent<engine::TweenScale>();
    ButtonBase& button = Wire(false);
    auto& listener = engine::EventListener::Get(*object);
    listener.onPress.Raise(true);
    world.Frame(1 / 60.f);
    EXPECT_EQ(color->to, button.m_TweenToColor);
    EXPECT_TRUE(button.m_ButtonIsPressed);
    listener.onPress.Raise(false);
    EXPECT_EQ(color->to, button.m_TweenFromColor);
    EXPECT_FALSE(button.m_ButtonIsPressed);
}

TEST_F(ButtonBaseTest, AnInactiveOrGatedButtonIgnoresTouchesAndGetsItsColliderBackWhenActive) {
    ButtonBase& button = Wire(true);
    Tap();
    EXPECT_EQ(clicks, 1);
    bool open = false;
    // Captures open by reference, so changing the variable later opens the gate without assigning
    // IsTouch again.
    button.IsTouch = [&] { return open; };
    Tap();
    EXPECT_EQ(clicks, 1);
    open = true;
    button.isActive = false;
    // Tap raises its events on the listener itself and does not depend on a pointer hitting the
    // collider.
    collider->SetEnabled(false);
    Tap();
    EXPECT_EQ(clicks, 1);
    button.isActive = true;
    // The collider comes back during a frame, not at the moment isActive is set.
    world.Frame(1 / 60.f);
    EXPECT_TRUE(collider->enabled());
    Tap();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace tests
