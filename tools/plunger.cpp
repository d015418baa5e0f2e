#include "tools/plunger.h"

#include "platform/scene/transform.h"

namespace {
// The liquid's length runs from 0.4 with the plunger drawn to 0 with it pushed home; its end at the needle stays.
constexpr float kLiquidFull = 0.4f, kLiquidPerTravel = -0.5f, kLiquidTip = 0.65f;
}  // namespace

void Plunger::Pose(engine::Transform& plunger, engine::Transform* liquid, float progress) const {
    plunger.SetLocalPosition(engine::Lerp(start, end, progress));
    if (!liquid) return;
    float a = (plunger.localPosition().z - start.z) * kLiquidPerTravel + kLiquidFull;
    engine::vec3 scale = liquid->localScale();
    liquid->SetLocalScale({scale.x, a, scale.z});
    liquid->SetLocalPosition({0, 0, kLiquidTip - a});
}
