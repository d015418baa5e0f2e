// What both saws do when enough sawing has been done at the amputation point: the limb comes off.
//
// The limb and the stump take their severed look, the limb lifts clear of the stump (up, and away along the cut's
// normal so that both cut faces show), floats down slowly onto the table (a part the finger may push) and is
// removed once far away or out of sight; the stump bleeds and the operation's key step is done. While the limb still
// exists a new saw repeats this on it; once it is gone nothing happens.
#pragma once

#include <optional>

#include "platform/scene/math.h"

namespace amputation {

constexpr float LimbLift = 1;
constexpr float LimbClear = 0.8f;
constexpr float LimbDrag = 100;

// True when the cut was made: the patient has its amputation set-up and the limb is still there.
bool CutOff();
bool IsAmputationCase();
bool IsArmCase();

// A saw's cost: health lost, then the bleeding rate raised.
void Pay(float health, int bleeding);
// Whether the skin under the touch, or when the touch misses the skin the skin it last reached, lies farther than
// `radius` from the cut. A touch that has never reached the skin is not.
bool TouchFarFromCut(std::optional<engine::vec3>& lastSkinPoint, engine::vec3 cut, float radius);

}  // namespace amputation
