/*
 * Switches an instrument between its basic and finer look by part names alone: one walk over the
 * tree gathers the fine parts, then each is switched together with its basic counterpart.
 */
#include "tools/tool_finish.h"

#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace {

constexpr std::string_view kSuffix = "Fine";

engine::Object* ChildNamed(engine::Object& parent, std::string_view name) {
    for (engine::Object* child : parent.transform().rawChildren()) {
        if (!child->destroyed() && child->name() == name) return child;
    }
    return nullptr;
}

}  // namespace

void ShowFinish(engine::Object& tool, bool fine) {
    // Gathered first and switched afterwards, so that no part changes state during the walk.
    std::vector<engine::Object*> parts;
    tool.ForEachInTree([&](engine::Object& o) {
        std::string_view name = o.name();
        // The name must be longer than the suffix, or the base name would be empty.
        if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) parts.push_back(&o);
    });
    for (engine::Object* part : parts) {
        part->SetActive(fine);
        engine::Object* parent = part->transform().rawParent();
        if (!parent) continue;
        // "TubeFine" gives "Tube", which is compared with the parent first and then looked up
        // among the siblings. If neither matches, the fine part alone is switched.
        std::string_view base = std::string_view(part->name()).substr(0, part->name().size() - kSuffix.size());
        if (parent->name() == base) {
            if (auto renderer = parent->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(!fine);
        } else if (engine::Object* basic = ChildNamed(*parent, base)) {
            basic->SetActive(!fine);
        }
    }
}
