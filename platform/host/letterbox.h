// Where the game's picture lies in a window of any shape: the largest area of the game's aspect, centred, with bars
// outside it; and where a point of the window lands in the game.
//
// Window points are what the window system reports (from the top left, in its units); drawable pixels are what is
// drawn (more than points on a high-density display); game pixels are the drawn area's, from its bottom left.
#pragma once

#include <optional>

#include "platform/scene/math.h"

namespace engine {

struct Letterbox {
    int x = 0, y = 0;  // the area's bottom left corner in drawable pixels, from the drawable's bottom left
    int width = 0, height = 0;

    // The largest area of `aspect` (width / height) inside `drawable`, centred.
    static Letterbox Fit(ivec2 drawable, float aspect);

    // A point in window points (from the top left) in game pixels (from the bottom left), or nothing when it lies
    // on a bar. `window` and `drawable` are the window's size in points and in pixels.
    std::optional<vec2> ToGame(vec2 point, ivec2 window, ivec2 drawable) const;
    // The same point clamped into the area, for a finger that has slid onto a bar.
    vec2 ToGameClamped(vec2 point, ivec2 window, ivec2 drawable) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace engine
