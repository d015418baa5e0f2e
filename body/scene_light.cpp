/*
 * `Start` settles once what this scene and device get, and `Update` then writes the light value to
 * the material. `canFlash` and `time` link the two: the scene's kind and the start of the running
 * cycle.
 */
#include "body/scene_light.h"

#include <cmath>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "platform/data/templates.h"
#include "platform/render/asset_fields.h"
#include "platform/scene/math.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(TestMask);
ENGINE_COMPONENT(SetOrganMaskScale);

namespace {

bool LowPerformance() { return DataManager::Instance && DataManager::Instance->IsLowPerformance(); }

}  // namespace

void TestMask::Bind(engine::Fields& fields) {
    fields("mat", mat);
    fields("materialEnabled", materialEnabled);
    fields("canFlash", canFlash);
    fields("time", time);
}

void TestMask::Start() {
    const bool low = LowPerformance();
    // The decoration comes before the material check, so a room without a material still gets it.
    if (OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::Normal && !low)
        engine::Templates::Instantiate(RoomThings, world());
    if (!mat || !mat->shader() || low) {
        SetEnabled(false);
        return;
    }
    canFlash = OperationCamMov::CurrentScence() == OperationCamMov::ScenceName::Elevator;
    time = world().time().time;
    materialEnabled = true;
}

void TestMask::Update() {
    if (!materialEnabled) return;
    const float now = world().time().time;
    float minimum = 0;
    if (now - time > DimFrom && canFlash) {
        // A roll of 25 gives a minimum of -0.3; where the sine is 0, half of that, -0.15, reaches
        // the material.
        minimum = engine::Lerp(DeepestDim, 0, float(world().random().Range(1, 101)) / 100);
        if (now - time > Cycle) time = now;
    }
    mat->SetFloat(LightProperty, canFlash ? engine::Lerp(minimum, 0, (std::sin(now) + 1) / 2) : 0);
}

void SetOrganMaskScale::Start() {
    const engine::Device& device = world().device();
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole-number division
    // would give 1.
    transform().SetLocalScale({float(device.screenWidth) / float(device.screenHeight), 1, 1});
}
