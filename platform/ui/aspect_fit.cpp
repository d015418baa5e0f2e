/*
 * Cancels a parent's uneven x and y scale through the object's own local scale.
 */
#include "platform/ui/aspect_fit.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace engine {

ENGINE_COMPONENT(AspectFit);

void AspectFit::LateUpdate() {
    Handle<Object> parent = transform().parent();
    if (!parent) return;
    vec3 s = parent->transform().lossyScale();
    if (s.x == 0 || s.y == 0) return;
    float squeeze = s.x / s.y;  // the parent's sideways stretch
    float even = std::min(1.0f, squeeze);
    // A squeeze of 2 gives (0.5, 1), one of 0.8 gives (1, 0.8); either way both axes end up equal.
    vec3 wanted{even / squeeze, even, 1};
    if (transform().localScale() != wanted) transform().SetLocalScale(wanted);
}

}  // namespace engine
