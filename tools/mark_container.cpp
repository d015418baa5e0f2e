/*
 * Finds the marks' container by name or creates it, then returns its CombineMesh, adding one if it
 * has none, so later calls share the same one.
 */
#include "tools/mark_container.h"

#include "body/combine_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {
constexpr const char* kContainerName = "MedcineContainer";
}

engine::Handle<CombineMesh> MarkContainer::Get(engine::World& world) {
    auto container = world.FindObject(kContainerName);
    if (!container) container = world.CreateObject(kContainerName);
    auto merger = container->GetComponent<CombineMesh>();
    return merger ? merger : container->AddComponent<CombineMesh>();
}
