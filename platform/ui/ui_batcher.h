// Turns a widget root's tree into draw calls: widgets in stacking order (ui_tree.h), with neighbours that share a
// panel and a texture merged into one call, so that a panel of one atlas and its text draw in a call or two.
#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/ui_tree.h"

namespace engine {

class Panel;
class Texture;
class UIRoot;
class Widget;

struct UIDrawCall {
    std::shared_ptr<Texture> texture;
    const Panel* panel = nullptr;
    ClipArea clip;
    UIGeometry geometry;  // in the root's space
};

// What one widget adds to the calls, for telling frames apart (frame_damage.h): a hash of its triangles, texture
// and clip, and the rectangle they cover in the root's space (x0, y0, x1, y1), cut to the clip.
struct UIPiece {
    const Widget* widget;
    uint64_t content;
    vec4 bounds;
};

// Only the widgets of panels whose depth lies in [fromDepth, toDepth) (a widget without a panel counts as depth 0);
// with `pieces`, a piece for each widget drawn.
std::vector<UIDrawCall> BuildDrawCalls(UIRoot& root, int fromDepth = INT_MIN, int toDepth = INT_MAX,
                                       std::vector<UIPiece>* pieces = nullptr);

}  // namespace engine
