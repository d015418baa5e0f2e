// Blood spots where an instrument hurt the body, and their manager on the registry's wrong-cut blood container.
//
// The scalpel, the drill, the hammer and the expert leave a spot (a copy of the registry's `wrongOptBloodPrb`)
// with a `MarkNum` that says how much it bleeds. Three seconds of spray stop a spot and lower the bleeding rate
// once: by its whole value for the bone tools' spots, by a fifth for the others. A spot keeps its share between
// sprays, so spraying it again goes on where it stopped. The manager's list is rebuilt when the spray is taken
// up, so spots made while the spray is in hand are reached from its next selection on.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class ParticleSystem;
}

class MarkNum : public engine::Component {
public:
    static constexpr float FadeSeconds = 3;
    static constexpr float FullRate = 10;  // particles a second of a spot that pours

    void Bind(engine::Fields& fields) override;
    void Start() override { ceof = 1; }

    void SetCeof();  // one frame of spray on this spot

    float num = 0;          // the spot's bleeding value, set by its maker
    bool isHammer = false;  // made by the drill or the hammer
    float ceof = 1;         // the share still pouring
    bool hasMark = false;   // stopped
};

class WrongBloodMgr : public engine::Component {
public:
    static constexpr float Reach = 50;

    void Bind(engine::Fields& fields) override;

    void GetAllScripts();
    void SetSprayPos(engine::vec3 pos);  // the spray hits `pos` in this frame
    void ResetBloodParticle();           // the spray missed or the finger lifted

    std::vector<engine::Handle<MarkNum>> markNumList;
    std::vector<engine::Handle<engine::ParticleSystem>> particleList;
    float ceof = 1;  // the smallest share among the spots sprayed in this frame
};

namespace blood_spot {

// Leaves a blood spot of the registry's template at a point of the body, facing out along `normal`. It pours
// unless the device is weak. Null without the registry or its template.
engine::Handle<MarkNum> Make(engine::vec3 point, engine::vec3 normal, float num, bool isHammer);

}  // namespace blood_spot
