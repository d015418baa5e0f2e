// The nine kinds of expert step. Each tells whether its work is already in the scene (`CheckIfDone`), prepares
// itself when chosen, places the camera while the screen is black and then, every frame, takes up and forces a real
// instrument or acts on the scene itself. None waits for ever: a step whose instrument the level lacks ends, an
// instrument put away is taken up again, and a wound that offers no stitch left is healed outright.
#pragma once

#include <vector>

#include "guidance/expert.h"

class CutPoint;
class KnifeWoundMgr;

// A stitch target area of a wound and its number (even on lip A, odd on lip B).
struct AreaAndIndex {
    int index = 0;
    engine::Handle<engine::Object> obj;
};

// Steps that take up an instrument and force it once it is in hand.
class ForcingStep : public ExpertBase {
public:
    using ExpertBase::ExpertBase;

protected:
    // Takes up the instrument whenever the hand is empty; ends the step when the level lacks it.
    template <class Tool>
    Tool* Hold(int index);
};

class DrawBodyWound : public ForcingStep {
public:
    using ForcingStep::ForcingStep;
    bool CheckIfDone() override;
    void _Start() override;
    void _Update() override;
    void SetCameraPos() override { SetCamPosOut(); }
    engine::Handle<engine::Object> wound;
    bool isBegin = false, hasGenerate = false;
};

// Stitches a wound pair by pair, and heals it once no pair is left to stitch.
class Stitcher : public ExpertBase {
public:
    using ExpertBase::ExpertBase;
    static bool CompareIndex(const AreaAndIndex& a, const AreaAndIndex& b) { return a.index < b.index; }

protected:
    void ReadAreas(engine::Object& wound);
    void Stitch(KnifeWoundMgr& wound, float reach);
    float t = 0, interval = 0.2f;
    std::vector<AreaAndIndex> hitAreaList;
    int sutureIndex = 0;
};

class SutureWound : public Stitcher {
public:
    using Stitcher::Stitcher;
    bool CheckIfDone() override;
    void _Start() override;
    void _Update() override;
    void SetCameraPos() override { SetCamPosOut(); }
    KnifeWoundMgr* FindWound();
    engine::Handle<KnifeWoundMgr> woundMgr;
    bool searched = false;
};

class Amputation : public ForcingStep {
public:
    using ForcingStep::ForcingStep;
    bool CheckIfDone() override;
    void _Update() override;
    void SetCameraPos() override { SetCamPosOut(); }
    bool hasGenerate = false, findScript = false;
};

class FlyBone : public ExpertBase {
public:
    using ExpertBase::ExpertBase;
    bool CheckIfDone() override;
    void _Start() override;
    void _Update() override;
    void SetCameraPos() override;
};

class CutOrgan : public ForcingStep {
public:
    using ForcingStep::ForcingStep;
    bool CheckIfDone() override;
    void _Start() override;
    void _Update() override;
    void SetCameraPos() override;
    engine::Object* FindOrgan();
    engine::Handle<CutPoint> NextCutPoint();
    bool hasGenerate = false, findScript = false;
    engine::Handle<engine::Object> organToCut;
};

class ThrowOrgan : public ExpertBase {
public:
    using ExpertBase::ExpertBase;
    bool CheckIfDone() override;
    void _Start() override;
    void _Update() override;
    engine::Object* FindOrgan();
    engine::Handle<engine::Object> organToThrow;
};

class DropOrgan : public ForcingStep {
public:
    using ForcingStep::ForcingStep;
    bool CheckIfDone() override;
    void _Update() override;
    void SetCameraPos() override;
    bool hasGenerate = false, isBegin = false;
};

class DrawInsideWound : public ExpertBase {
public:
    using ExpertBase::ExpertBase;
    bool CheckIfDone() override;
    void _Start() override;
    void _Update() override;
    engine::Handle<engine::Object> DrawForeignBodyTarArea(engine::vec3 start, engine::vec3 end);
    engine::vec3 startPos{0}, endPos{0};
    int foreignBodyNumSingleWound = 1;
    bool hasDrawn = false;
};

class SutureInsideWound : public Stitcher {
public:
    using Stitcher::Stitcher;
    bool CheckIfDone() override;
    void _Start() override;
    void _Update() override;
    void OptFinish() override;
    engine::vec3 startPos{0}, endPos{0};
    engine::Handle<KnifeWoundMgr> tarKnifeWoundMgr;
};
