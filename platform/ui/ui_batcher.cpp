/*
 * Collects the visible widgets of a UI tree in stacking order and joins their geometry into draw
 * calls. BuildDrawCalls takes the sorted list, skips widgets outside their panel's clip, has the
 * others fill a local buffer, and appends it in the root's space to the last call when texture and
 * panel match. On request it also records a piece for each drawn widget, with its bounds and a
 * content hash.
 */
#include "platform/ui/ui_batcher.h"

#include <algorithm>

#include "platform/render/frame_damage.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

// Holds plain pointers, so the tree must keep these widgets and panels alive until the build ends.
struct Item {
    StackKey key;
    Widget* widget;
    Panel* panel;
};

std::vector<Item> VisibleWidgets(UIRoot& root, int fromDepth, int toDepth) {
    std::vector<Item> items;
    for (const TreeEntry& e : WalkTree(root)) {
        int panelDepth = e.panel ? e.panel->depth() : 0;
        // The upper bound is excluded, so adjoining depth ranges never draw a panel twice. Widgets
        // without a panel count as depth 0.
        if (panelDepth < fromDepth || panelDepth >= toDepth) continue;
        for (auto& w : e.object->GetComponents<Widget>()) {
            if (!w->enabled() || w->finalAlpha() <= 0.001f) continue;
            items.push_back({{panelDepth, w->depth(), e.order}, w.get(), e.panel});
        }
    }
    // Widgets on one object share the tree order; at equal depth, the stable sort keeps them in
    // component order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    return items;
}

// Whether any of the widget's rectangle, in the root's space, can show inside the clip; software drawing pays for
// every covered pixel, even one that the clip throws away.
bool MayShow(const Widget& w, const mat4& m, const ClipArea& clip) {
    if (!clip.clips) return true;
    vec4 r = w.localRect();
    vec2 lo(1e9f), hi(-1e9f);
    // All four corners are needed, since under a rotation any of them can be the outermost.
    for (vec2 c : {vec2(r.x, r.y), vec2(r.z, r.w), vec2(r.x, r.w), vec2(r.z, r.y)}) {
        vec2 p(m * vec4(c, 0, 1));
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    return hi.x > clip.rect.x && lo.x < clip.rect.z && hi.y > clip.rect.y && lo.y < clip.rect.w;
}

// `vertices` are the widget's, in the root's space; `local` its own geometry.
UIPiece PieceOf(const Widget& widget, const Texture& texture, const ClipArea& clip, const UIVertex* vertices,
                const UIGeometry& local) {
    size_t count = local.vertices.size();
    vec2 lo(1e9f), hi(-1e9f);
    for (size_t i = 0; i < count; i++) lo = glm::min(lo, vertices[i].position), hi = glm::max(hi, vertices[i].position);
    if (clip.clips)
        lo = glm::max(lo, vec2(clip.rect.x, clip.rect.y)), hi = glm::min(hi, vec2(clip.rect.z, clip.rect.w));
    ContentHash hash;
    // The texture's version is included so that new pixels change the hash even when the geometry
    // stays the same.
    hash.Add(texture.version())
        .Add(clip.rect)
        .Add(clip.softness)
        .Add(clip.clips)
        .Bytes(vertices, count * sizeof(UIVertex))
        .AddAll(local.indices);
    return {&widget, hash.value(), vec4(lo, hi)};
}

}  // namespace

std::vector<UIDrawCall> BuildDrawCalls(UIRoot& root, int fromDepth, int toDepth, std::vector<UIPiece>* pieces) {
    std::vector<UIDrawCall> calls;
    UIGeometry local;
    const Panel* clipPanel = nullptr;
    ClipArea clip;
    bool first = true;
    for (const Item& item : VisibleWidgets(root, fromDepth, toDepth)) {
        mat4 m = root.FromObject(item.widget->gameObject());
        // A null panel equals the initial clipPanel, so `first` is what makes the first widget
        // compute its clip.
        if (first || item.panel != clipPanel) {
            clip = ClipOf(item.panel, root);
            clipPanel = item.panel;
            first = false;
        }
        if (!MayShow(*item.widget, m, clip)) continue;
        local.Clear();
        // The length of the y axis is the object's scale: at 1.5 pixels per unit, a widget scaled
        // by 2 fills for 3.
        item.widget->Fill(local, {root.pixelsPerUnit() * glm::length(vec3(m[1])), root.VirtualToScreen(vec2(m[3]))});
        // Asked after Fill, because a sprite picks its page by the density that Fill stored.
        std::shared_ptr<Texture> texture = item.widget->mainTexture();
        if (local.indices.empty() || !texture) continue;
        // Only the last call is tried, as joining an earlier one would change the stacking.
        // Textures A, B, A make three calls.
        if (calls.empty() || calls.back().texture != texture || calls.back().panel != item.panel) {
            calls.push_back({texture, item.panel, clip, {}});
        }
        UIGeometry& g = calls.back().geometry;
        auto base = uint32_t(g.vertices.size());
        for (UIVertex v : local.vertices) {
            v.position = vec2(m * vec4(v.position, 0, 1));
            g.vertices.push_back(v);
        }
        // Indices shift by the vertices already there: after one quad of four, 0 to 3 become 4 to
        // 7.
        for (uint32_t i : local.indices) g.indices.push_back(base + i);
        if (pieces) pieces->push_back(PieceOf(*item.widget, *texture, clip, &g.vertices[base], local));
    }
    return calls;
}

}  // namespace engine
