// A grid: lays its children out in cells, in the order of the hierarchy, from its own origin to the right and down.
//
// Horizontal fills rows of `maxPerLine` cells (0: one row), Vertical fills columns of `maxPerLine` (0: one column).
// Inactive children take no cell when `hideInactive` is set. With `centred` the cells in use are centred on the
// origin instead, so that a row of a few stays in the middle. The layout happens once when the grid starts, at once
// on `Reposition()`, or in the next update after `repositionNow` is set; each raises onReposition afterwards.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace engine {

enum class GridArrangement { Horizontal, Vertical };

class Grid : public Component {
public:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    bool centred = false;
    bool keepWithinPanel = false;  // the scroll view above is pulled back inside its bounds after a layout
    bool repositionNow = false;
    Event<> onReposition;

    void Reposition();
};

}  // namespace engine
