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

struct UIDrawCall {
    std::shared_ptr<Texture> texture;
    const Panel* panel = nullptr;
    ClipArea clip;
    UIGeometry geometry;  // in the root's space
};

// Only the widgets of panels whose depth lies in [fromDepth, toDepth) (a widget without a panel counts as depth 0).
std::vector<UIDrawCall> BuildDrawCalls(UIRoot& root, int fromDepth = INT_MIN, int toDepth = INT_MAX);

}  // namespace engine
