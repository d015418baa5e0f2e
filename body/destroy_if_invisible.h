// Removes a part that has left the body (a thrown organ) once no camera sees it any longer or it has fallen below
// height -100; it looks every 100th frame. A part with nothing to draw goes at once.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
class Renderer;
}

class DestroyIfInvisible : public engine::Component {
public:
    static constexpr int CheckInterval = 100;
    static constexpr float FallenHeight = -100;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::Renderer> meshRenderer;
};
