// The scalpel. While one finger drags over the patient (with the tool-use button held at touch-down) it grows an
// incision: every frame the strip is rebuilt from the touch-down point to the finger, laid on the skin by rays
// from the eye. The cut's direction locks after four coarse steps and its length never shrinks, so a wobbling
// finger still cuts straight. On release a finished incision (more than 12 vertices) gets its stitch target
// areas and prompt, and the cut is judged and paid: a right cut on the skin or an organ's surface costs health and
// raises bleeding by the wound's own share; a wrong cut into an organ (only inside the patient) costs more.
//
// The scalpel places its own model: the blade's tip sits where the finger's ray meets the body, and once the
// direction locks it rides the end of the cut. In the two foreign-body cases it lodges foreign bodies in long cuts
// made inside the patient. The target strip ("KnifeTarArea") is made once a scene and shown while it is in hand.
#pragma once

#include <memory>
#include <vector>

#include "platform/data/templates.h"
#include "platform/input/input.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

class KnifeWoundMgr;
namespace engine {
class Camera;
class Material;
class Mesh;
class MeshFilter;
class ParticleSystem;
}  // namespace engine

class KnifeFunc : public ToolInterface {
public:
    static constexpr int MaxTutorialVerticesLength = 90;
    static constexpr int FinishedVertices = 12;            // an incision needs more to be one
    static constexpr float CutHintReach = 40;              // screen pixels above and below the training target
    static inline engine::Handle<engine::Object> tarArea;  // shared by every scalpel of the scene

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;
    void OnDisable() override;

    // The incision strip between two screen points, as this frame's rays find the body.
    std::shared_ptr<engine::Mesh> DrawWoundMesh(engine::vec3 screenStart, engine::vec3 screenEnd);
    void GenerateSurturePromptArea(const engine::Mesh& woundMesh);
    void GenerateForeignBody(const engine::Mesh& mesh);
    void GenerateWrongBlood(int num, engine::vec3 screenStart, engine::vec3 screenEnd, bool isBadOpt);
    void CheckTutorialOperate();
    void KnifeTutorialFinish();

    engine::TemplateRef wound, foreignBodyGo;
    engine::Handle<engine::Object> cureWoundContainer, knifeWoundContainer;
    engine::Handle<engine::ParticleSystem> bleedingParticle;
    engine::vec3 woundScreenStartPos{0}, woundScreenEndPos{0};
    engine::Handle<engine::MeshFilter> woundMeshFilter;
    engine::Handle<engine::Object> curWound;
    engine::Handle<KnifeWoundMgr> woundMgrScript;
    bool isTouching = false;
    float rayStep = 4;
    int foreignBodyNumSingleWound = 0;
    std::shared_ptr<engine::Material> surturePromtMat;
    bool isLowTool = true;
    bool canLoseBlood = false;
    float woundLen = 0;
    std::vector<engine::vec3> woundPos, woundNor, leftWoundPos, rightWoundPos;
    bool lockWoundDir = false;
    engine::vec3 woundDir{0};
    float maxWoundLen = 0;
    bool hasAddIndex = false;

protected:
    bool IsBadOperate() override;
    bool IsRightOperate() override;
    void WrongOptPunish() override;
    void RightOptPunish() override;

private:
    void TouchDown(engine::vec3 screen);
    void TouchUp();
    void Cut();
    bool endingCut_ = false, cutting_ = false;
    void PlaceTip(const engine::Ray& ray, engine::TouchPhase phase);
    void Park();
    void SetTipEffect(bool on);
    void ShowGrade();
    void ShowCutHint() const;
    void CountExtraCut();
    bool Deviates() const;
    void PayCut(float health, int bleeding, bool wrong);
    engine::Camera* Eye() const;
    int WoundVertices() const;
    static bool OnSurface(const engine::RaycastHit& hit);
};
