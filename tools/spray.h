// The styptic spray: stops bleeding where its nozzle points.
//
// While the finger rests on the operating area and the nozzle's ray hits something, the spray puffs and fades
// what bleeds near that point: the organ sources and the blood spots, or in an amputation the stump (five seconds
// stop it). A frame without a hit restores their full flow; the stump's share survives a miss but starts afresh
// with every selection. `SprayEmission` on the animated head relays the puff's clip events to the mist and its
// sound.
#pragma once

#include <memory>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

class SetPatientPos;
class WrongBloodMgr;
namespace engine {
class Animation;
class Material;
}  // namespace engine

class Spray : public ToolInterface {
public:
    static constexpr float StumpReach = 3;
    static constexpr float StumpSeconds = 5;
    static constexpr float StumpFullRate = 10;
    static constexpr int StumpRate = 15, BasicStumpRate = 12;  // taken off the bleeding rate when it stops

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;

    static bool IsAmputationOperate();
    void SetAmputationBlood(engine::vec3 point);
    void ResetAmputationBlood();

    engine::Handle<engine::Object> operatePos;
    engine::Handle<engine::Animation> sprayAni;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Handle<SetPatientPos> patientScript;
    engine::Handle<WrongBloodMgr> wrongBloodMgrScript;
    bool isLowTool = false;
    std::shared_ptr<engine::Material> lowToolMat;
    float ceof = 1;

private:
    void FindParts();
    void ShowHint();
    void Hit();
    void Missed();
    void PlayPuff();
    void StopPuff();
};

class SprayEmission : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void EnableSprayEmite();
    void DisableSprayEmite();

    engine::Handle<engine::Object> sprayEmitter;
};
