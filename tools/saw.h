// The saws of the amputation cases. The hand saw lies on the body where the finger touches it; four seconds of one
// unbroken touch, with the saw within reach of the amputation point at the end, take the limb off. The power
// saw follows the finger and must stay on the skin at the amputation point for two and a half seconds. Touching
// the skin far from that point is a wrong operation; each saw pays one cost, right or wrong.
#pragma once

#include <optional>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

class Saw : public ToolInterface {
public:
    static constexpr float RayLength = 100;
    static constexpr float ZoneRadius = 1.5f;
    static constexpr float BadRadius = 3;
    static constexpr float RightHealth = 300, WrongHealth = 300;
    static constexpr int RightBleeding = 15, WrongBleeding = 20;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;

    bool IsNearOperatePos();
    void CutOff();

    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Handle<engine::Object> curHitGo, oldHitGo, blood, sawGo, sawAni;
    double startTime = -1;
    float sawTimeInterval = 4;
    engine::vec3 sawOriPos{0, 0.266f, -0.265f}, sawTarPos{0, -0.1f, 0.265f};
    bool force = false;
    engine::vec3 amputationPos{0};
    bool onece = false;
    bool isCutOff = false;

protected:
    bool IsBadOperate() override;
    bool IsRightOperate() override { return isCutOff; }
    void WrongOptPunish() override;
    void RightOptPunish() override;

private:
    void OnBody();
    void SawStep();
    void Release();
    void StartSawing();
    std::optional<engine::vec3> lastSkinPoint_;  // none until a touch has reached the skin
};
