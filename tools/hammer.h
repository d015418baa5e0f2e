// The hammer: swings while the finger rests on the operating area and breaks a bone piece at each impact. The
// fifth piece throws the remaining bones off; a blow on the skin leaves a bruise. From level 3 on a blow on the
// skin or an organ costs, once per object and selection.
//
// `OnHammerHit` sits on the swinging model and relays the clip's impact event; `HammerParticle` is the short
// impact effect, a copy of the working point.
#pragma once

#include "platform/data/templates.h"
#include "tools/bone_tool.h"

namespace engine {
class Animation;
}

class Hammer : public BoneTool {
public:
    static constexpr int BonesToFly = 5;
    static constexpr int CostFromLevel = 3;
    static constexpr float SpotNum = 15;
    static constexpr float WrongHealth = 200;
    static constexpr int WrongBleeding = 15;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;

    void OnHammerHit();  // the swing's impact
    void GenerateParticle(bool isHittingBone);

    engine::Handle<engine::Object> hammerGO, operatPos, throwFinger, curHitGo;
    engine::TemplateRef hammerWound;
    bool isHitting = false;
    int hitBoneCnt = 0;

protected:
    void WrongOptPunish() override;
    float WrongBloodNum() const override;

private:
    void HitBone(engine::Object& piece);
    void CountBone();
    void LeaveBruise();
    void ShowTapHint();
    engine::Animation* Swing() const;
};

class OnHammerHit : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void OnHammerHitSth();

    engine::Handle<Hammer> hammerScript;
};

class HammerParticle : public engine::Component {
public:
    static constexpr float ParticleEmitTime = 0.2f;
    static constexpr float destroyTime = 2;
    static constexpr float BoneRate = 150;
    static constexpr int BloodBurst = 10;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void EnableBloodParticle();
    void DisableBloodParticle();

    engine::Handle<engine::Object> bloodParticle, boneParticle, bloodAssistParticle;
    double particleStartTime = 0;
    bool isHittingBone = false;
};
