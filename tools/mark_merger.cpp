#include "tools/mark_merger.h"

#include "body/combine_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {
constexpr const char* kContainerName = "MedcineContainer";
}

// The container comes with its merger, whichever instrument makes it.
engine::Handle<engine::Object> MarkMerger::Container(engine::World& world) {
    if (auto found = world.FindObject(kContainerName)) return found;
    auto container = world.CreateObject(kContainerName);
    container->AddComponent<CombineMesh>();
    return container;
}

// Without a merger the marks of a finished stroke go after the second in which a merged mesh would fade.
void MarkMerger::Merge(engine::World& world, const std::shared_ptr<engine::Material>& mat, bool force) {
    auto container = world.FindObject(kContainerName);
    if (!container) return;
    for (auto& c : container->rawComponents()) {
        if (auto* merger = dynamic_cast<MarkMerger*>(c.get()); merger && !c->life()->destroyed) {
            return merger->CombineChildMesh(mat, force);
        }
    }
    if (!force) return;
    engine::Transform& marks = container->transform();
    for (int i = 0; i < marks.childCount(); i++) world.Destroy(marks.GetChild(i), FadeSeconds);
}
