#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/// Lays its children out as equal cells in one or two rows or columns, from its left middle, when it is asked to.
/// An inactive child keeps its slot.
class BasicGridLayout : public engine::Component {
public:
    bool vertical = false;
    float startPadding = 15.0f;
    bool centerLayout = false;
    bool twoElementsInRow = false;
    engine::Vec2 cellSize{0.0f};
    engine::Vec2 spacing{0.0f};

    static void Describe(engine::Schema<BasicGridLayout>& schema);

    void PlaceChildElements();
    /// Keeps both flags for later layouts.
    void PlaceChildElements(bool twoInRow, bool centered);
    void ResizeAndPlaceChildElements(engine::Vec2 size);
    engine::Vec2 GetGridAnchoredPositionAt(int i) const;

private:
    void CenterChildren();
};
