// A panel: the group of widgets below it that draw together, with a depth, an alpha and an optional clip.
//
// Widgets are drawn and hit in order of their panel's depth, then their own depth, then the hierarchy; a panel's
// depth is global, not relative to the panel above it. A widget belongs to the nearest panel at or above its object.
// With soft clipping the panel shows only its clip region: `baseClipRegion` (centre x, centre y, width, height in
// the panel's own space) moved by `clipOffset`. Towards the region's edges widgets fade out over `clipSoftness`.
// A scroll view moves the panel's object and the clip offset the other way, so the region stays where it is on the
// screen while the content moves. Nested clipping panels also clip to the panels above them.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace engine {

enum class Clipping { None, SoftClip };

class Panel : public Component {
public:
    void Bind(Fields& fields) override;

    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    float finalAlpha() const;

    Clipping clipping = Clipping::None;
    vec4 baseClipRegion{0, 0, 300, 200};
    vec2 clipOffset{0};
    vec2 clipSoftness{4, 4};

    bool clips() const { return clipping != Clipping::None; }
    // The region that shows, in the panel's own space: x0, y0, x1, y1.
    vec4 clipRect() const;
    // The region's centre and size as it is now, offset included: (x, y, width, height).
    vec4 finalClipRegion() const;
    // The nearest panel strictly above this one.
    Panel* parentPanel() const;

private:
    int depth_ = 0;
    float alpha_ = 1;
};

}  // namespace engine
