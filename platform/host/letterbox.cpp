#include "platform/host/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(ivec2 drawable, float aspect) {
    Letterbox box;
    if (drawable.x <= 0 || drawable.y <= 0 || aspect <= 0) return box;
    // Bars at the sides when the window is wider than the game, above and below when it is taller.
    if (float(drawable.x) > float(drawable.y) * aspect) {
        box.height = drawable.y;
        box.width = std::max(1, int(std::lround(float(drawable.y) * aspect)));
    } else {
        box.width = drawable.x;
        box.height = std::max(1, int(std::lround(float(drawable.x) / aspect)));
    }
    box.x = (drawable.x - box.width) / 2;
    box.y = (drawable.y - box.height) / 2;
    return box;
}

namespace {
// Points to pixels, flipped to count from the bottom, then moved to the area's corner.
vec2 Unclamped(const Letterbox& box, vec2 point, ivec2 window, ivec2 drawable) {
    vec2 scale = vec2(drawable) / glm::max(vec2(window), vec2(1));
    vec2 pixel{point.x * scale.x, float(drawable.y) - point.y * scale.y};
    return pixel - vec2(float(box.x), float(box.y));
}
}  // namespace

vec2 Letterbox::ToGameClamped(vec2 point, ivec2 window, ivec2 drawable) const {
    return glm::clamp(Unclamped(*this, point, window, drawable), vec2(0), vec2(float(width), float(height)));
}

std::optional<vec2> Letterbox::ToGame(vec2 point, ivec2 window, ivec2 drawable) const {
    vec2 game = Unclamped(*this, point, window, drawable);
    if (game.x < 0 || game.y < 0 || game.x > float(width) || game.y > float(height)) return std::nullopt;
    return game;
}

}  // namespace engine
