// What the two saws share: they judge a touch against the amputation point, take the limb off once, and pay their
// own costs, right or wrong, once each. A saw gives its costs when it is made.
#pragma once

#include <optional>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/math.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

class AmputationSaw : public ToolInterface {
public:
    static constexpr float RayLength = 100;
    static constexpr float ZoneRadius = 1.5f;

    struct Costs {
        float badRadius;  // a touch on the skin farther than this from the cut is a wrong operation
        float rightHealth, wrongHealth;
        int rightBleeding, wrongBleeding;
    };

    engine::Ray ray;
    engine::RaycastHit hit;
    engine::vec3 amputationPos{0};
    bool isCutOff = false;

protected:
    explicit AmputationSaw(Costs costs) : costs_(costs) {}
    bool IsBadOperate() override;
    bool IsRightOperate() override { return isCutOff; }
    void WrongOptPunish() override;
    void RightOptPunish() override;

private:
    Costs costs_;
    std::optional<engine::vec3> lastSkinPoint_;  // none until a touch has reached the skin
};
