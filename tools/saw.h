// The saws of the amputation cases. The hand saw lies on the body where the finger touches it; four seconds of one
// unbroken touch, with the saw within reach of the amputation point at the end, take the limb off. The power
// saw follows the finger and must stay on the skin at the amputation point for two and a half seconds. Touching
// the skin far from that point is a wrong operation; each saw pays one cost, right or wrong.
#pragma once

#include "platform/scene/handle.h"
#include "tools/amputation_saw.h"

class Saw : public AmputationSaw {
public:
    static constexpr float BadRadius = 3;
    static constexpr float RightHealth = 300, WrongHealth = 300;
    static constexpr int RightBleeding = 15, WrongBleeding = 20;

    Saw() : AmputationSaw({BadRadius, RightHealth, WrongHealth, RightBleeding, WrongBleeding}) {}

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;

    bool IsNearOperatePos();
    void CutOff();

    engine::Handle<engine::Object> curHitGo, oldHitGo, blood, sawGo, sawAni;
    double startTime = -1;
    float sawTimeInterval = 4;
    engine::vec3 sawOriPos{0, 0.266f, -0.265f}, sawTarPos{0, -0.1f, 0.265f};
    bool force = false;
    bool onece = false;

private:
    void OnBody();
    void SawStep();
    void Release();
    void StartSawing();
};
