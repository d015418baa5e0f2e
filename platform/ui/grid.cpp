/*
 * Gives the object's direct children their cells by a running index and writes each one's local x
 * and y, leaving z alone. Start lays out once; Update does so again only when repositionNow is
 * set. Reposition clears that flag first and raises onReposition last, so a listener can ask for
 * another pass.
 */
#include "platform/ui/grid.h"

#include <algorithm>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/scroll_view.h"

namespace engine {

ENGINE_COMPONENT(Grid);

void Grid::Bind(Fields& fields) {
    fields("arrangement", arrangement);
    fields("cellWidth", cellWidth);
    fields("cellHeight", cellHeight);
    fields("maxPerLine", maxPerLine);
    fields("hideInactive", hideInactive);
    fields("centred", centred);
    fields("keepWithinPanel", keepWithinPanel);
}

void Grid::Start() { Reposition(); }

void Grid::Update() {
    if (repositionNow) Reposition();
}

void Grid::Reposition() {
    repositionNow = false;
    int i = 0, lastCol = 0, lastRow = 0;
    std::vector<Transform*> placed;
    for (int c = 0; c < transform().childCount(); c++) {
        Transform& child = transform().GetChild(c)->transform();
        if (hideInactive && !child.gameObject().activeSelf()) continue;
        // With maxPerLine 3, index 4 gives along 1 and across 1. Skipped children do not advance
        // i, so they leave no gap.
        int along = maxPerLine > 0 ? i % maxPerLine : i, across = maxPerLine > 0 ? i / maxPerLine : 0;
        int col = arrangement == GridArrangement::Horizontal ? along : across;
        int row = arrangement == GridArrangement::Horizontal ? across : along;
        child.SetLocalPosition({float(col) * cellWidth, -float(row) * cellHeight, child.localPosition().z});
        lastCol = std::max(lastCol, col), lastRow = std::max(lastRow, row);
        placed.push_back(&child);
        i++;
    }
    if (centred) {
        // Half the span between the outermost cells: three columns of 200 have lastCol 2 and move
        // left by 200.
        vec3 shift(-float(lastCol) * cellWidth / 2, float(lastRow) * cellHeight / 2, 0);
        for (Transform* child : placed) child->SetLocalPosition(child->localPosition() + shift);
    }
    if (keepWithinPanel) {
        if (auto view = gameObject().GetComponentInParent<ScrollView>()) view->RestrictWithinBounds(true);
    }
    onReposition.Raise();
}

}  // namespace engine
