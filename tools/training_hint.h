// The tutorial overlay's tapping finger over a point of the scene, as the instruments of the training operations
// show where to work. A point of the scene is where the main camera shows it, in the overlay's own space.
#pragma once

#include <optional>

#include "platform/scene/math.h"

namespace training_hint {

// Where the overlay draws a point of the scene; none without the overlay or the operation's camera.
std::optional<engine::vec3> OverlayPoint(engine::vec3 scenePoint);
// The finger taps over an overlay point, or over a point of the scene.
void TapAt(engine::vec3 overlayPoint);
void TapOver(engine::vec3 scenePoint);
// Whether the tapping finger is showing.
bool Tapping();
void Hide();

}  // namespace training_hint
