// The base of every instrument and aid item.
//
// The tool driver on the same object calls `ToolBegin` once and then `ToolFunction` and `ToolSelfFunction` by its
// touch rules; an instrument calls `CheckOperate` itself when its work is done, and pays the right cost before
// even asking whether the work was bad. With `canLoseOnece` an instrument object pays at most one cost.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ray.h"

namespace engine {
class Camera;
class Fields;
}  // namespace engine

class ToolInterface : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override { haveLosedHealth = false; }

    virtual void ToolBegin() {}
    virtual void ToolFunction() {}
    virtual void ToolSelfFunction() {}

    int toolOperateLayer = 0;  // a ray mask of the instrument's own; only the hammer uses it
    bool haveLosedHealth = false;
    bool canLoseOnece = false;

protected:
    virtual bool IsBadOperate() { return false; }
    virtual bool IsRightOperate() { return false; }
    virtual void WrongOptPunish() {}
    virtual void RightOptPunish() {}
    void CheckOperate();

    // The ray of `tarCam` through the screen point at which `curCam` shows `worldPos`: from the tip of a model that
    // the tool camera draws into the scene that the main camera sees.
    static engine::Ray ChangeRayFromCam1ToCam2(const engine::Camera& curCam, const engine::Camera& tarCam,
                                               engine::vec3 worldPos);
};
