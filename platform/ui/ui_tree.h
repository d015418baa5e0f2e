// Walking a widget root's tree: what is in play below it, which panel each object belongs to, in which order
// things stack, and where each panel's clip lies. The input pass and the batcher share these, so that what is
// drawn on top is also what is hit.
#pragma once

#include <vector>

#include "platform/scene/math.h"

namespace engine {

class Object;
class Panel;
class UIRoot;

// How things stack: by the panel's depth, then by the widget's depth, then by the place in the hierarchy, so that
// panels of equal depth interleave by widget depth. Larger is nearer the viewer.
struct StackKey {
    int panelDepth = 0;
    int depth = 0;
    int order = 0;
    friend auto operator<=>(const StackKey&, const StackKey&) = default;
};

struct TreeEntry {
    Object* object;
    Panel* panel;  // the nearest panel at or above, or null
    int order;     // place in a depth-first walk
};

// Every active object below the root (the root included), depth first.
std::vector<TreeEntry> WalkTree(UIRoot& root);

// Where a panel shows, in the root's space: x0, y0, x1, y1 cut by every clipping panel at and above it, and the
// softness of the nearest clipping one. `clips` is false when no panel clips.
struct ClipArea {
    vec4 rect{-1e9f, -1e9f, 1e9f, 1e9f};
    vec2 softness{0};
    bool clips = false;
    bool Contains(vec2 p) const { return p.x >= rect.x && p.x <= rect.z && p.y >= rect.y && p.y <= rect.w; }
};
ClipArea ClipOf(const Panel* panel, const UIRoot& root);

}  // namespace engine
