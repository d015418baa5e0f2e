/*
 * Packs rectangles with stb_rect_pack, one page after another. PackRects hands the rectangles
 * still unplaced to PackPage, which runs TryPack at several widths and keeps the best result; what
 * did not fit goes on to the next page. Each rectangle carries its input index as its id, which is
 * how its place gets back to the right entry although the list shrinks from page to page.
 */
#include "art/sprites_bake/packing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <stb_rect_pack.h>

namespace art {
namespace {

constexpr int kPageStep = 32;  // page sides are multiples of this

struct Attempt {
    std::vector<stbrp_rect> rects;
    int width = 0;
    int height = 0;  // of the part that is used, rounded up to the step
    bool all = false;
};

Attempt TryPack(std::vector<stbrp_rect> rects, int width, int height) {
    // One node for each pixel of width, the amount at which stb_rect_pack neither runs out of
    // nodes nor has to round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    Attempt attempt;
    attempt.all = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
    int usedWidth = 0, usedHeight = 0;
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) continue;
        usedWidth = std::max(usedWidth, r.x + r.w);
        usedHeight = std::max(usedHeight, r.y + r.h);
    }
    // Rounds up to the step: a used width of 70 becomes 101 / 32 * 32 = 96.
    attempt.width = (usedWidth + kPageStep - 1) / kPageStep * kPageStep;
    attempt.height = (usedHeight + kPageStep - 1) / kPageStep * kPageStep;
    attempt.rects = std::move(rects);
    return attempt;
}

// The smallest page that holds all of `rects`, or failing that a full page with as many as fit.
Attempt PackPage(const std::vector<stbrp_rect>& rects, int limit) {
    Attempt best = TryPack(rects, limit, limit);
    if (!best.all) return best;
    int widest = 0;
    for (const stbrp_rect& r : rects) widest = std::max(widest, r.w);
    // Starts at the widest rectangle, rounded up, as no page narrower than that rectangle could
    // hold them all. The full limit was tried above.
    for (int width = (widest + kPageStep - 1) / kPageStep * kPageStep; width < limit; width += kPageStep) {
        Attempt attempt = TryPack(rects, width, limit);
        if (!attempt.all) continue;
        const long area = static_cast<long>(attempt.width) * attempt.height;
        const long bestArea = static_cast<long>(best.width) * best.height;
        const bool squarer = std::max(attempt.width, attempt.height) < std::max(best.width, best.height);
        // Areas compare the trimmed sizes. On equal areas the shorter longest side wins: 128 x 128
        // beats 64 x 256, both 16384.
        if (area < bestArea || (area == bestArea && squarer)) best = std::move(attempt);
    }
    return best;
}

}  // namespace

Packing PackRects(const std::vector<std::pair<int, int>>& sizes, int limit) {
    Packing packing;
    packing.places.resize(sizes.size());
    std::vector<stbrp_rect> left;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [w, h] = sizes[i];
        if (w > limit || h > limit) {
            throw std::runtime_error("a sprite of " + std::to_string(w) + " x " + std::to_string(h) +
                                     " pixels does not fit on a page");
        }
        left.push_back(stbrp_rect{static_cast<int>(i), w, h, 0, 0, 0});
    }
    // Ends because each rectangle left fits an empty page by the check above, so every pass places
    // at least one. Empty input gives no pages.
    while (!left.empty()) {
        const Attempt page = PackPage(left, limit);
        const int index = static_cast<int>(packing.pageSizes.size());
        packing.pageSizes.emplace_back(page.width, page.height);
        std::vector<stbrp_rect> rest;
        for (const stbrp_rect& r : page.rects) {
            if (r.was_packed) {
                packing.places[static_cast<std::size_t>(r.id)] = {index, r.x, r.y};
            } else {
                rest.push_back(r);
            }
        }
        left = std::move(rest);
    }
    return packing;
}

}  // namespace art
