// A tool-bar model: the 3D instrument drawn over a cell of the tool bar. It names the instrument's template under
// "Tools/" and keeps its usable state (full or faded look, cell usable or greyed) in step with the camera going
// into or out of the patient, with the stock and with the equipped shop variants. The last rule to run decides.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "tools/tool_type.h"

namespace engine {
class MeshRenderer;
}

class GenerateToolByName : public engine::Component {
public:
    static constexpr float FadedAlpha = 0.3f;
    static constexpr int OwnOutsidePassFrames = 4;  // end-of-frames after its start

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void SetToolState(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    void UpdateEquipState();
    void SetCurToolStateIfIn();
    void SetCurToolStateIfOut();

    std::string toolName;
    ToolType toolType = ToolType::Finger;
    std::vector<engine::Handle<engine::MeshRenderer>> renderGos;
    int index = -1;
    bool isEnabled = true;
    bool oldEnableState = true;

private:
    engine::Routine OwnOutsidePass();
    bool FindIndex();
    void ShowSkin(const char* shopSkin, const char* basicSkin, bool shop, bool underFirstChild);
};
