// Places rectangles on as few and as small pages as will hold them.
#pragma once

#include <vector>

namespace art {

struct PackedRect {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<PackedRect> places;  // one a rectangle, in the order given
    std::vector<std::pair<int, int>> pageSizes;
};

// Each page is at most `limit` pixels a side; a rectangle larger than that throws.
Packing PackRects(const std::vector<std::pair<int, int>>& sizes, int limit);

}  // namespace art
