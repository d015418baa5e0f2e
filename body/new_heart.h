// The replacement organ that the organ carrier brings in (heart, brain, liver, a kidney or the stomach).
//
// It waits parked out of view until the carrier drops it. Every 5th frame, once the old organ is out (for a heart:
// once the old heart has been cut off), a replacement that lies within `judgeDis` of the old organ's starting place
// snaps into that place for good: the key step is done, the carrier is put away and its cell leaves the bar. One
// that falls out of the world goes back to its parking place.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

class Heart;

class NewHeart : public engine::Component {
public:
    enum class OrganType { Brain, Heart, Liver, KidneyLeft, KidneyRight, Stomach };
    static constexpr engine::vec3 ParkedPos{100, 100, 100};
    static constexpr float FallenHeight = -100;
    static constexpr float MinJudgeDistance = 3;
    static constexpr int CheckInterval = 5;
    static constexpr int ReplacementBleedingDrop = 5;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    // Set in the template.
    OrganType curOrgan = OrganType::Heart;
    std::string oldOrganTag;
    float TarJudgeDistance = 0;
    engine::Handle<engine::Object> heartMov;
    // Worked out.
    engine::Handle<engine::Object> oldHeart;
    engine::Handle<Heart> heartScript;
    bool heartScriptIsNotNull = false;
    engine::vec3 oldHeartPos{0};
    engine::quat oldHeartRot{1, 0, 0, 0};
    float judgeDis = MinJudgeDistance;
    bool foundPos = false;
    engine::Handle<engine::Object> heartTool;

private:
    void TakeTargetPose();
    void Park();
    bool OldOrganIsOut() const;
    void SnapIn();
    void Settle();
};
