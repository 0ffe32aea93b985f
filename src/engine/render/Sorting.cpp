/*
 * Gives sortable components their place in the drawing order and keeps the Stage's table of
 * sorting groups current. A layer name is turned into its rank when it is read or set, and both
 * are stored together, so that sorting can compare plain numbers. Groups are entered under their
 * transform while enabled.
 */
#include "engine/render/Sorting.h"

#include "engine/core/Core.h"
#include "engine/core/Service.h"
#include "engine/render/Stage.h"

namespace engine {

void ReadValue(Sortable::Layer& layer, const Node& node, Reader&) {
    const std::optional<int> rank = Layers::SortingRank(node.Text());
    // An unknown name leaves the layer as it was.
    if (!rank) return node.Error("unknown sorting layer '{}'", node.Text());
    layer = {node.Text(), *rank};
}

void Sortable::Describe(Schema<Sortable>& schema) {
    schema.Field("sortingLayer", &Sortable::m_layer)
        .Field("order", &Sortable::m_order)
        .Action("SetSortingLayer", &Sortable::SetSortingLayer)
        .Action("SetSortingOrder", &Sortable::SetSortingOrder);
}

void Sortable::SetSortingLayer(std::string_view name) {
    const std::optional<int> rank = Layers::SortingRank(name);
    if (!rank) return Log::Error("unknown sorting layer '{}'", name);
    m_layer = {std::string(name), *rank};
}

void SortingGroup::Describe(Schema<SortingGroup>& schema) {
    schema.Inherit<Sortable>();
}

void SortingGroup::OnEnable() {
    Service<Stage>().groups[&GetTransform()] = this;
}

void SortingGroup::OnDisable() {
    Service<Stage>().groups.erase(&GetTransform());
}

ENGINE_TYPE(SortingGroup);

}  // namespace engine
