/*
 * Holds what the instruments share: the rule for paying the cost of an operation, and the step
 * from one camera's view into another's.
 */
#include "tools/tool_interface.h"

#include "operation/ui_playing/ui_playing.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"

void ToolInterface::Bind(engine::Fields& fields) {
    fields("toolOperateLayer", toolOperateLayer);
    fields("haveLosedHealth", haveLosedHealth);
    fields("canLoseOnece", canLoseOnece);
}

void ToolInterface::CheckOperate() {
    if (!UIPlaying::Instance || haveLosedHealth) return;
    if (IsRightOperate()) {
        // Marked before the cost is paid, so a further check made during the payment returns at
        // once. Without the once-only setting, every check can cost again.
        if (canLoseOnece) haveLosedHealth = true;
        RightOptPunish();
    } else if (IsBadOperate()) {
        if (canLoseOnece) haveLosedHealth = true;
        WrongOptPunish();
    }
}

engine::Ray ToolInterface::ChangeRayFromCam1ToCam2(const engine::Camera& curCam, const engine::Camera& tarCam,
                                                   engine::vec3 worldPos) {
    return tarCam.ScreenPointToRay(curCam.WorldToScreenPoint(worldPos));
}
