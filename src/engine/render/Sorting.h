#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

/// A place in the drawing order: by sorting layer, then by order in the layer, then from far (greater z) to near.
class Sortable {
public:
    struct Layer {
        std::string name = "Default";
        int rank = 0;
    };

    static void Describe(Schema<Sortable>& schema);

    /// One of the sorting layers of content/layers.yaml.
    const std::string& SortingLayer() const { return m_layer.name; }
    /// An unknown name is logged and changes nothing.
    void SetSortingLayer(std::string_view name);
    /// Greater is further in front; "Default" is 0.
    int SortingLayerRank() const { return m_layer.rank; }

    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }

private:
    Layer m_layer;
    int m_order = 0;
};

/// Makes the renderers on and below its object sort as one; among themselves they keep their own order.
class SortingGroup : public Component, public Sortable {
public:
    static void Describe(Schema<SortingGroup>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
