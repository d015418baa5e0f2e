// The tool driver: one on every instrument object, enabled by the scene registry right after it creates the
// object. In its first frame it begins the instrument; then, every frame, it calls the instrument's
// `ToolFunction` when a single touch has just lifted or while the tool-use button is held, and its
// `ToolSelfFunction` always. Most instruments also follow the camera's zoom: 2 times their size far out, 1 near.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "tools/tool_type.h"

class ToolInterface;

class ToolFunMgr : public engine::Component {
public:
    using ToolType = ::ToolType;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The icon sprite of a kind; also sets the operation screen's description text to the kind's.
    static std::string GetToolNameByType(ToolType type);
    // The same for this driver's kind, except that the expert and the finger advice show "Nothing".
    std::string GetToolNameByType() const;
    void OnCamMovChangeScale(float ceof);

    ToolType curType = ToolType::Finger;
    engine::Handle<ToolInterface> toolInter;
    static inline ToolType UsedToolType = ToolType::Finger;  // the kind most recently taken up

private:
    static bool FollowsZoom(ToolType type);
    static bool SingleTouchLifted();
    bool zoomSubscribed_ = false;
};
