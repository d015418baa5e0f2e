// The power saw: follows the finger; its spinning disc must stay on the skin within reach of the amputation
// point for two and a half seconds without a break to take the limb off. Sparks fly on bone, blood on flesh.
#pragma once

#include "platform/scene/handle.h"
#include "tools/amputation_saw.h"

class ElecSaw : public AmputationSaw {
public:
    static constexpr float BadRadius = 1.5f;
    static constexpr float RightHealth = 200, WrongHealth = 200;
    static constexpr int RightBleeding = 5, WrongBleeding = 10;

    ElecSaw() : AmputationSaw({BadRadius, RightHealth, WrongHealth, RightBleeding, WrongBleeding}) {}

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;

    bool IsNearOperatePos(engine::vec3 point) const;

    engine::Handle<engine::Object> operatePos, particle, bloodParticle, sawGo;
    engine::Handle<engine::Component> turnScript;
    int layerMask = 0;
    double startHitTime = -1;
    float cutDownTimeInterval = 2.5f;
    engine::vec3 tarPos{0};

private:
    void OnHit();
    void Effects(int layer);
    void Cut();
    void StopAll();
};
