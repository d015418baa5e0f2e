// Start-up screens: the loading screen class, and the alternative start-up bar that fakes a five-second load
// before it switches to the main table.
#pragma once

#include <memory>

#include "core/ui_panel_func.h"
#include "platform/scene/scene_source.h"

namespace engine {
class TweenScale;
class ProgressBar;
}  // namespace engine

class UILoading : public UIPanelFunc {
public:
    void Bind(engine::Fields& fields) override;
    void PanelStart() override;

    engine::Handle<engine::TweenScale> heartTween;
};

class FirstFakeLoading : public engine::Component {
public:
    static constexpr float FakeLoadTime = 5;
    static constexpr float LoadFrom = 0.8f;  // the real load starts once the bar is past this
    static constexpr float Full = 0.99f;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::ProgressBar> slider;

private:
    float fakeLoadTime_ = FakeLoadTime;
    float elapsed_ = 0;
    std::shared_ptr<const engine::SceneLoad> load_;
};
