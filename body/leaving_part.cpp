#include "body/leaving_part.h"

#include "body/destroy_if_far.h"
#include "operation/select_tool.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace {

// The removal of what no camera sees comes with the organs; a part is given it by name so that either side can
// land first.
constexpr const char* kInvisibleRemoval = "DestroyIfInvisible";

template <class T>
void AddOnce(engine::Object& part) {
    if (!part.GetComponent<T>()) part.AddComponent<T>();
}

}  // namespace

engine::Handle<engine::Rigidbody> leaving_part::Leave(engine::Object& part, int layer) {
    part.SetLayer(layer);
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) part.transform().SetParent(registry->throwContainer);
    auto body = part.GetComponent<engine::Rigidbody>();
    if (!body) body = part.AddComponent<engine::Rigidbody>();
    AddOnce<DestroyIfFar>(part);
    if (!engine::ComponentRegistry::Has(kInvisibleRemoval)) return body;
    bool hasRemoval = false;
    for (auto& c : part.rawComponents()) hasRemoval |= engine::ComponentRegistry::NameOf(*c) == kInvisibleRemoval;
    if (!hasRemoval) part.Attach(engine::ComponentRegistry::Create(kInvisibleRemoval));
    return body;
}
