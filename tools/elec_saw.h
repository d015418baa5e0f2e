// The power saw: follows the finger; its spinning disc must stay on the skin within reach of the amputation
// point for two and a half seconds without a break to take the limb off. Sparks fly on bone, blood on flesh.
#pragma once

#include <optional>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

class ElecSaw : public ToolInterface {
public:
    static constexpr float RayLength = 100;
    static constexpr float ZoneRadius = 1.5f;
    static constexpr float BadRadius = 1.5f;
    static constexpr float RightHealth = 200, WrongHealth = 200;
    static constexpr int RightBleeding = 5, WrongBleeding = 10;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;

    bool IsNearOperatePos(engine::vec3 point) const;

    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Handle<engine::Object> operatePos, particle, bloodParticle, sawGo;
    engine::Handle<engine::Component> turnScript;
    int layerMask = 0;
    double startHitTime = -1;
    float cutDownTimeInterval = 2.5f;
    engine::vec3 amputationPos{0}, tarPos{0};
    bool isCutOff = false;

protected:
    bool IsBadOperate() override;
    bool IsRightOperate() override { return isCutOff; }
    void WrongOptPunish() override;
    void RightOptPunish() override;

private:
    void OnHit();
    void Effects(int layer);
    void Cut();
    void StopAll();
    std::optional<engine::vec3> lastSkinPoint_;
};
