/*
 * Gives each renderer a row of keys, outermost sorting group first, and sorts by comparing the
 * rows from the left. Members of a group therefore stay together, placed by the group's key before
 * their own. Position z is negated, so a renderer at z 5 is drawn before one at z -2.
 */
#include "engine/render/backend/DrawOrder.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"

namespace engine {

DrawOrder::Key DrawOrder::KeyOf(const auto& sortable) {
    return {sortable.SortingLayerRank(), sortable.SortingOrder(), -sortable.GetTransform().Position().z,
            sortable.InstanceId()};
}

void DrawOrder::Add(Renderer& renderer) {
    Item& item = m_items.emplace_back(Item{{KeyOf(renderer)}, &renderer});
    if (renderer.IsOverlay()) {
        item.keys[0] = {.order = renderer.SortingOrder(), .instanceId = renderer.TieBreak()};
        return;
    }
    const auto& groups = Service<Stage>().groups;
    if (groups.empty()) return;
    std::size_t depth = 1;
    for (const Transform* transform = &renderer.GetTransform(); transform; transform = transform->Parent()) {
        const auto group = groups.find(transform);
        if (group == groups.end()) continue;
        if (depth == kMaxDepth) {
            // The row is full: the new outer group takes the front, the previous one moves to the
            // middle, and the innermost group's key is lost. The renderer's own key stays last.
            item.keys[1] = item.keys[0];
        } else {
            std::shift_right(item.keys.begin(), item.keys.begin() + ++depth, 1);
        }
        item.keys[0] = KeyOf(*group->second);
    }
}

void DrawOrder::Sort() {
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.keys < b.keys; });
}

}  // namespace engine
