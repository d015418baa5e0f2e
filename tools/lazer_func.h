// The laser. It stays out of view and draws a beam from beside the camera to the body point under the finger
// (a little to its left, so that the finger does not hide it), leaves black burn marks along the way, and adds the
// frame time to the cut time of the organ whose cut point (layer 22) the beam is on. Moving the beam to another
// organ's cut point starts that organ from nothing again. The expert's step aims it at a cut point without touch.
//
// Costs, from level 3 on: a touch-down that is right (inside, on an organ) or wrong (outside, on the skin), and
// each move of the beam from one organ to another, cost 200 health and 5 bleeding.
#pragma once

#include <memory>

#include "platform/data/templates.h"
#include "platform/input/input.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

class CutPoint;
namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

class LazerFunc : public ToolInterface {
public:
    static constexpr engine::vec3 ParkedPos{100, 100, 100};
    static constexpr float EffectTimeInterval = 0.1f;
    static constexpr float StartAside = 5;       // the beam starts this far to the camera's left
    static constexpr float OffsetAt480 = 50;     // pixels left of the finger on a 480-wide screen
    static constexpr float MarkSpacing = 0.05f;  // a new burn mark once the burn point has moved this far
    static constexpr float SmokeSink = 0.4f;     // the smoke sits this far inside the surface
    static constexpr float JudgeReach = 100;
    static constexpr int FreeLevels = 3;  // levels 0 to 2 and the training levels cost nothing
    static constexpr float Cost = 200;
    static constexpr int CostBleeding = 5;
    static constexpr float LowEffectWidth = 0.2f;
    static constexpr float HintReachShare = 5;  // the training hint sweeps a fifth of the screen's width

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;
    void OnDisable() override;

    void GenerateLazerLine(engine::vec3 start, engine::vec3 end);
    void GenerateLazerBlackLine(engine::vec3 sPos, engine::vec3 ePos);
    void GenerateLazerEffect();
    void HideLazerLine();
    bool IsChangeOrgan();
    void OnCamScaleChange(float ceof);

    // Template data.
    engine::Handle<engine::Object> tail, lazerLine, lazerLine1, smoke;
    engine::TemplateRef lazerEffect;
    std::shared_ptr<engine::Material> blackLineMat;
    // Worked out.
    engine::Ray ray;
    engine::RaycastHit hit;
    float effectTimeInterval = EffectTimeInterval;
    double curTime = 0;
    engine::vec3 startPos{0}, endPos{0};
    engine::TemplateRef lazerBlack;
    float posOffset = 0;
    engine::vec3 lastPos = ParkedPos;
    engine::Handle<engine::LineRenderer> lowEffectLineRenderer;
    bool force = false;
    engine::Handle<CutPoint> forceCutPoint;
    engine::Handle<engine::Object> hitObj;
    engine::Handle<CutPoint> cutPointScript;
    engine::Handle<engine::Object> oldOrgan;

protected:
    bool IsBadOperate() override;
    bool IsRightOperate() override;
    void WrongOptPunish() override { Punish(); }
    void RightOptPunish() override { Punish(); }

private:
    void Punish();
    void ShowBurnHint();
    void Beam(const engine::Touch& touch);
    void OnCutPoint(engine::Object& target);
    void StartBeamAtCamera();
    void BeamParticles();
    void Sound(bool on);
    // The touch's own ray (without the aiming offset) meets one of `layers` within reach.
    bool TouchRayHits(int layers, engine::RaycastHit* found = nullptr) const;
    void DetachBeam();
    bool Low() const;
};
