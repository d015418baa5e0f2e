// The loading scene's script: it clears the screen stack, hides the host's adverts, stops all audio and loads
// the scene that the registry chose, while a bar on its own object follows the load's progress.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace engine {
class TweenScale;
}

class Loading : public engine::Component {
public:
    static constexpr float BarSpeed = 5;  // shown percent per fixed step

    void Bind(engine::Fields& fields) override;
    void Start() override;

    engine::Handle<engine::Object> panel;
    engine::Handle<engine::TweenScale> heartTween;

private:
    engine::Routine LoadScene(int index);
    void ShowPercent(float percent);
};
