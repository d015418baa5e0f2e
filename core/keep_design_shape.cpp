/*
 * Computes a local scale that cancels the sideways stretch and shrinks the part evenly on narrower
 * screens.
 */
#include "core/keep_design_shape.h"

#include <algorithm>

#include "core/ui_panel_func.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(KeepDesignShape);

engine::vec3 KeepDesignShape::ScaleFor(float aspect) {
    float widened = aspect / UIPanelFunc::DesignAspect;
    // At half the design aspect the scale is (1, 0.5), which the widening by 0.5 turns into 0.5
    // both ways; at twice the aspect it is (0.5, 1), giving 1 both ways.
    float fit = std::min(1.0f, widened);
    return {fit / widened, fit, 1};
}

void KeepDesignShape::Start() {
    const auto& device = world().device();
    transform().SetLocalScale(ScaleFor(float(device.screenWidth) / float(device.screenHeight)));
}
