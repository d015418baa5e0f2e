// What the drill and the hammer share: they follow the finger in the tool camera's space, aim from their working
// point, break the bone pieces that cover an organ, and treat a hit on the skin or an organ as a wrong operation
// that each touched object pays for once per selection, leaving (inside the patient) a blood spot.
#pragma once

#include <vector>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"
#include "platform/scene/ray.h"
#include "tools/tool_interface.h"

class BoneTool : public ToolInterface {
public:
    static constexpr float RayLength = 100;
    static constexpr float InsideScale = 2;

    engine::Ray ray;
    engine::RaycastHit hit;
    std::vector<engine::Handle<engine::Object>> hitOrganList;  // skin and organs already paid for

protected:
    bool IsBadOperate() override;
    // The blood spot's value for a wrong operation of this tool.
    virtual float WrongBloodNum() const = 0;

    // The ray of the main camera through the point where the tool camera shows `workPoint`, cast against `mask`.
    bool Aim(const engine::Object& workPoint, int mask);
    void ScaleInside();
    void CheckCurrentOperate();
    void GenerateWrongBlood(const engine::RaycastHit& tempHit, float num);
    int HitLayer() const;
};
