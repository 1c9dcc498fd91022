/*
 * Filters an object's children, optionally sorts them by name, and derives each one's local
 * position from its running index.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void Grid::Start() {
    if (repositionOnStart) reposition();
}

void Grid::reposition() {
    std::vector<GameObject*> cells;
    for (auto& child : gameObject().children())
        if (!child->isDestroyed() && (!hideInactive || child->activeSelf())) cells.push_back(child.get());
    if (sorted)
        std::stable_sort(cells.begin(), cells.end(),
                         [](const GameObject* a, const GameObject* b) { return a->name() < b->name(); });
    int index = 0;
    for (GameObject* cell : cells) {
        int along = maxPerLine > 0 ? index % maxPerLine : index;
        int line = maxPerLine > 0 ? index / maxPerLine : 0;
        int col = arrangement == Arrangement::Horizontal ? along : line;
        int row = arrangement == Arrangement::Horizontal ? line : along;
        Vec3 p = cell->localPosition();
        cell->setLocalPosition(
            {cellWidth * static_cast<float>(col), -cellHeight * static_cast<float>(row), p.z});
        ++index;
    }
}

}  // namespace engine
