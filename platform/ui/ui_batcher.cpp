#include "platform/ui/ui_batcher.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

struct Item {
    StackKey key;
    Widget* widget;
    Panel* panel;
};

std::vector<Item> VisibleWidgets(UIRoot& root) {
    std::vector<Item> items;
    for (const TreeEntry& e : WalkTree(root)) {
        for (auto& w : e.object->GetComponents<Widget>()) {
            if (!w->enabled() || w->finalAlpha() <= 0.001f) continue;
            items.push_back({{e.panel ? e.panel->depth() : 0, w->depth(), e.order}, w.get(), e.panel});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    return items;
}

}  // namespace

std::vector<UIDrawCall> BuildDrawCalls(UIRoot& root) {
    std::vector<UIDrawCall> calls;
    UIGeometry local;
    for (const Item& item : VisibleWidgets(root)) {
        mat4 m = root.FromObject(item.widget->gameObject());
        local.Clear();
        item.widget->Fill(local, {root.pixelsPerUnit() * glm::length(vec3(m[1]))});
        std::shared_ptr<Texture> texture = item.widget->mainTexture();
        if (local.indices.empty() || !texture) continue;
        if (calls.empty() || calls.back().texture != texture || calls.back().panel != item.panel) {
            calls.push_back({texture, item.panel, ClipOf(item.panel, root), {}});
        }
        UIGeometry& g = calls.back().geometry;
        auto base = uint32_t(g.vertices.size());
        for (UIVertex v : local.vertices) {
            v.position = vec2(m * vec4(v.position, 0, 1));
            g.vertices.push_back(v);
        }
        for (uint32_t i : local.indices) g.indices.push_back(base + i);
    }
    return calls;
}

}  // namespace engine
