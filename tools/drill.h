// The power drill: loosens a bone piece after half a second on it, and the piece flies off.
//
// The half second counts from the moment the drill first reached the piece during one touch: sliding off onto
// the skin and back does not restart it, reaching another piece does. Drilling the skin or an organ costs once
// per object and selection, on every level.
#pragma once

#include "tools/bone_tool.h"

class Drill : public BoneTool {
public:
    static constexpr float OperateTimeInterval = 0.5f;
    static constexpr float SpotNum = 15;
    static constexpr float WrongHealth = 150;
    static constexpr int WrongBleeding = 10;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;

    engine::Handle<engine::Object> bonePiece, bloodParticle, drillGo;
    engine::Handle<engine::Object> oldHitGo, curHitGo;
    double operateTime = 0;
    bool findNewGo = false;

protected:
    void WrongOptPunish() override;
    float WrongBloodNum() const override { return SpotNum; }

private:
    void OnBone(engine::Object& piece);
    void SetEffects(bool dust, bool blood);
    void TouchEnded();
};
