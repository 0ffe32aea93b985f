#pragma once

#include "engine/core/SceneObject.h"

namespace SL {

/// The cell at that index. One that is missing is made under `parent`, if there is a template for it.
template <class Cell>
Cell* GetOrMakeCell(std::vector<engine::Ref<Cell>>& cells, std::size_t index, const engine::Ref<Cell>& cellTemplate,
                    const engine::SceneMember& parent) {
    if (index >= cells.size()) cells.resize(index + 1);
    engine::Ref<Cell>& cell = cells[index];
    if (!cell && cellTemplate) {
        cell = engine::Instantiate(cellTemplate, {.parent = &parent.GetTransform()});
        cell->GetTransform().SetLocalScale(engine::Vec3(1.0f));
    }
    return cell;
}

}  // namespace SL
