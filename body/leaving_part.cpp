/*
 * Turns a part into a loose rigid body in a single call, adding the body and the two self-removal
 * components only where they are absent, so a repeated call does not stack them.
 */
#include "body/leaving_part.h"

#include "camera/scene_effects.h"
#include "operation/select_tool.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace {

template <class T>
void AddOnce(engine::Object& part) {
    if (!part.GetComponent<T>()) part.AddComponent<T>();
}

}  // namespace

engine::Handle<engine::Rigidbody> leaving_part::Leave(engine::Object& part, int layer) {
    part.SetLayer(layer);
    // With no registry alive the part keeps its present parent.
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) part.transform().SetParent(registry->throwContainer);
    auto body = part.GetComponent<engine::Rigidbody>();
    if (!body) body = part.AddComponent<engine::Rigidbody>();
    AddOnce<DestroyIfFar>(part);
    AddOnce<DestroyIfInvisible>(part);
    return body;
}
