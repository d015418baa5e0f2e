/*
 * Flattens the active objects of a widget root into a list in parent-first order, each with its
 * nearest panel, and works out where a panel's clip lies in root space. Walk hands the current
 * panel down the recursion, and an inactive or destroyed object drops its whole subtree.
 */
#include "platform/ui/ui_tree.h"

#include "platform/scene/object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace engine {
namespace {

void Walk(Object& o, Panel* panel, std::vector<TreeEntry>& out) {
    if (o.destroyed() || !o.activeSelf()) return;
    int order = int(out.size());
    if (auto p = o.GetComponent<Panel>()) panel = p.ifAlive();
    out.push_back({&o, panel, order});
    for (Object* child : o.transform().rawChildren()) Walk(*child, panel, out);
}

}  // namespace

std::vector<TreeEntry> WalkTree(UIRoot& root) {
    std::vector<TreeEntry> out;
    Object& top = root.gameObject();
    // Walk checks just an object's own active flag, so inactive parents above the root have to be
    // caught here.
    if (!top.activeInHierarchy()) return out;
    Object* parent = top.transform().rawParent();
    Panel* above = parent ? parent->GetComponentInParent<Panel>().ifAlive() : nullptr;
    Walk(top, above, out);
    return out;
}

ClipArea ClipOf(const Panel* panel, const UIRoot& root) {
    ClipArea area;
    for (const Panel* p = panel; p; p = p->parentPanel()) {
        if (!p->clips()) continue;
        mat4 m = root.FromObject(p->gameObject());
        vec4 r = p->clipRect();
        vec2 a(m * vec4(r.x, r.y, 0, 1)), b(m * vec4(r.z, r.w, 0, 1));
        vec4 rect(glm::min(a, b), glm::max(a, b));
        // The walk goes upwards, so the first clipping panel met is the nearest and sets the
        // softness. Column lengths give the scale: a softness of 10 at scale 0.5 becomes 5.
        if (!area.clips) area.softness = p->clipSoftness * vec2(glm::length(vec3(m[0])), glm::length(vec3(m[1])));
        // Clips that don't overlap leave a reversed rectangle, such as 200 to 100, which contains
        // no point.
        area.rect = {std::max(area.rect.x, rect.x), std::max(area.rect.y, rect.y), std::min(area.rect.z, rect.z),
                     std::min(area.rect.w, rect.w)};
        area.clips = true;
    }
    return area;
}

}  // namespace engine
