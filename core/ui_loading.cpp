/*
 * Runs two start-up screens: one plays its tween and hides a platform view as it starts, the other
 * fills a bar from elapsed time and begins the real scene load on the way.
 */
#include "core/ui_loading.h"

#include "core/platform.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tween.h"

ENGINE_COMPONENT(UILoading);
ENGINE_COMPONENT(FirstFakeLoading);

void UILoading::Bind(engine::Fields& fields) {
    UIPanelFunc::Bind(fields);
    fields("heartTween", heartTween);
}

// The base class has widened the screen already.
void UILoading::PanelStart() {
    if (auto* heart = heartTween.ifAlive()) heart->PlayForward();
    Platform::HideFeatureView();
}

void FirstFakeLoading::Bind(engine::Fields& fields) { fields("slider", slider); }

void FirstFakeLoading::Start() {
    if (auto* bar = slider.ifAlive()) bar->SetValue(0);
    fakeLoadTime_ = FakeLoadTime;
    elapsed_ = 0;
}

void FirstFakeLoading::Update() {
    auto* bar = slider.ifAlive();
    // Past 0.99, about 4.95 seconds in, the bar is no longer fed.
    if (!bar || bar->value() > Full) return;
    // The bar passes 0.8 after about 4 of its 5 seconds; once `load_` is set, later frames do not
    // ask for the scene again.
    if (!load_ && bar->value() > LoadFrom && world().sceneSource()) {
        load_ = world().LoadSceneAsync(world().sceneSource()->SceneIndex("MainUI"));
    }
    elapsed_ += world().time().deltaTime;
    bar->SetValue(elapsed_ / fakeLoadTime_);
}
