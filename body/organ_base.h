// The base of every organ of the reference body.
//
// When it starts an organ loads the diseased material, runs its own set-up and keeps its place; at the end of that
// frame it takes the look of the current case (diseased, ghost, or out of reach with its cut points gone); only a
// diseased organ shows the rings of its cut points. Every
// 20th frame it runs its own checks and drops out of the world once it has fallen below height -20.
//
// The laser cuts an organ by writing `CutTime`: past 3 seconds the organ comes off once. Coming off throws it out
// of the view (towards a point above the camera, under the throw container, removed once unseen) and then runs the
// organ's own consequences: costs, bleeding sources, the key step. An organ comes off at most once, and one whose
// object is being destroyed (the scene ends, it has been thrown) neither flies nor pays.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/disease_mgr.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace engine {
class Material;
}

class OrganBase : public engine::Component {
public:
    using Case = DiseaseMgr::DiseaseType;

    static constexpr float MaxCutTime = 3;
    static constexpr int UpdateInterval = 20;  // frames between an organ's own checks
    static constexpr float FallenHeight = -20;
    static constexpr float ThrowForce = 4000, ThrowMass = 3, ThrowLift = 5;
    static constexpr float DragDistance = 3;  // a dragged organ counts as out this far from its place
    static constexpr int OrganLayer = 21, CutPointLayer = 22, ThrowLayer = 14;
    static constexpr float RemovalHealth = 100;
    static constexpr int RemovalBleeding = 5;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    float CutTime() const { return cutTime; }
    void SetCutTime(float value);
    // Throws the organ out and runs its consequences, once.
    void OrganCutOff();

    static void ChangeLayerRecurvely(engine::Object* go, int targetLayer);

    std::shared_ptr<engine::Material> badOrganMat;
    float cutTime = 0;
    bool isOrganCutOff = false;
    engine::vec3 organOriPos{0};
    bool isDestroying = false;

protected:
    virtual void OrganStart() {}
    // What coming off means for this organ, after it has been thrown.
    virtual void OnCutOff() {}
    virtual void DisableOperate() {}
    virtual void OrganUpdate() {}

    static Case CurrentCase() { return DiseaseMgr::Instance->curDiseaseType; }
    static bool CaseIs(std::initializer_list<Case> cases);
    static int Level();
    // Takes health and raises the bleeding rate through the operation screen's setters.
    static void Pay(float health = RemovalHealth, int bleeding = RemovalBleeding);
    static void SetKeyStep();
    // A working expert's step is done.
    static void FinishExpertStep();
    static void SetCanDropNewOrgan();
    void CheckMarkAtScreenCentre() const;
    // The diseased look: the organ's blotched mesh with the pulsing material.
    void ShowDiseased(engine::Object& part);
    // The see-through look of an organ that only stands in the way; rays pass it.
    static void ShowGhost(engine::Object& part);
    // Removes the children (or only the cut points) of a part at set-up; cut points removed so cut nothing.
    static void RemoveChildren(engine::Object& part, bool onlyCutPoints = false);

private:
    engine::Routine AfterFirstFrame();
    void Throw();
    bool diseased_ = false;
};
