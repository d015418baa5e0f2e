/*
 * Maps the touch linearly from pixels to an offset from the tool camera. The start derives the
 * scale from the screen size, and each update either places the instrument or parks it.
 */
#include "tools/tool_move.h"

#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/tool_fun_mgr.h"

ENGINE_COMPONENT(ToolMove);

void ToolMove::Bind(engine::Fields& fields) {
    fields("toolCam", toolCam);
    fields("halfHight", halfHight);
    fields("halfWidth", halfWidth);
    fields("widthLength", widthLength);
    fields("touchPos", touchPos);
    fields("canMov", canMov);
}

void ToolMove::Start() {
    const engine::Device& device = world().device();
    halfHight = int(float(device.screenHeight / 2) * HeightShare);
    halfWidth = device.screenWidth / 2;
    // On a 1280 by 800 screen the half height is 348, the half width 640 and this about 16. A
    // touch at (960, 522) then gives the offset (8, 5, 10).
    widthLength = float(device.screenWidth) * 8.7f / float(2 * halfHight);
    ray = engine::Ray();
    auto driver = gameObject().GetComponent<ToolFunMgr>();
    // Overwrites the bound value; an object without a driver may move.
    canMov = !driver || (driver->curType != ToolType::ChuChan && driver->curType != ToolType::Lazer);
}

void ToolMove::Update() {
    if (!canMov) return;
    const engine::Input& input = world().input();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (input.touchCount() != 1 || !screen || !screen->CanToolUsed) {
        transform().SetPosition(ParkedPos);
        return;
    }
    engine::vec2 p = input.GetTouch(0).position;
    touchPos = engine::vec3(widthLength * (p.x - float(halfWidth)) / float(halfWidth),
                            (p.y - float(halfHight)) / float(halfHight) * HalfRange, Depth);
    // The offset is added along the world axes, so it matches the view only while the tool camera
    // is unrotated.
    transform().SetPosition(toolCam->transform().position() + touchPos);
}
