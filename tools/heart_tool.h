// The organ carrier: holds the replacement organ of an organ change and lets it fall into the body where the
// finger lifts from the operating area. While the finger is down the organ waits out of sight and the carrier's
// model rides under the finger; on release the organ appears on the ray through the finger, 10 in front of the
// camera inside the body (4 outside), and falls. It snaps into place by itself (see NewHeart). The expert's step
// drops it once without touch (`force`). The carrier costs nothing.
#pragma once

#include "platform/scene/handle.h"
#include "tools/tool_interface.h"

class HeartTool : public ToolInterface {
public:
    static constexpr engine::vec3 ParkedPos{100, 100, 100};
    static constexpr float DropInside = 10, DropOutside = 4;
    static constexpr float ScaleOutside = 0.3f;
    static constexpr engine::vec3 KidneyDropShift{0, 0, -3};

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;

    engine::Handle<engine::Object> heartGO;
    bool lastCanToolUsed = false;
    bool force = false;

private:
    void Drop(engine::vec3 position);
    void ForcedDrop();
};
