/*
 * Feeds press and touch input into public fields: an event subscription sets the held flag, and a
 * per-frame update keeps the shared touch count.
 */
#include "core/scene_input.h"

#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/event_listener.h"

ENGINE_COMPONENT(BackGroundButton);
ENGINE_COMPONENT(TouchNumber);

void BackGroundButton::Awake() {
    if (!Instance) Instance = this;
    engine::EventListener::Get(gameObject()).onPress.Subscribe(this, [this](bool pressed) {
        if (pressed) {
            IsPressing();
        } else {
            NotPressing();
        }
    });
}

void TouchNumber::Update() {
    const engine::Input& input = world().input();
    double now = world().time().time;
    int touches = input.touchCount();
    if (touches == 0) touchCount = 0;
    if (touches == 1 && input.GetTouch(0).phase == engine::TouchPhase::Began) notedTime_ = now;
    if (touches > 1) touchCount = touches;
    // A negative notedTime_ means no settling is pending, so a touch noted at 10.00 is settled
    // once, in the first frame later than 10.05.
    if (notedTime_ >= 0 && now - notedTime_ > SettleSeconds) {
        touchCount = touches;
        notedTime_ = -1;
    }
}
