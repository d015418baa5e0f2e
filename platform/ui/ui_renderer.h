// Draws a root's draw calls into the bound framebuffer: blended, without depth, each call clipped to its panel.
// Needs a current GL context; the program and buffers are made on first use.
#pragma once

#include <vector>

#include "platform/ui/ui_batcher.h"

namespace engine {

class UIRenderer {
public:
    // `halfSize` is half the virtual screen's width and height, which the root's space spans.
    static void Draw(const std::vector<UIDrawCall>& calls, vec2 halfSize);
};

}  // namespace engine
