#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class Node;
class Reader;
class UiRect;

struct Padding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// `[left, bottom, right, top]`, or one number for all.
void ReadValue(Padding& padding, const Node& node, Reader& reader);

/// Places the active children of its object, and does so again when they or its size change.
class Layout : public Component {
public:
    Padding padding;
    /// Where the children gather in the room left over: (0, 0) at the bottom left, (1, 1) at the top right.
    Vec2 align{0.5f, 1.0f};
    /// Resizes the object's rect to just hold the children, along the direction in which they grow.
    bool fitContent = false;

    static void Describe(Schema<Layout>& schema);

    /// Places the children now; call it after changing a field.
    void Arrange();

protected:
    /// Gives the block that the children fill its room, and returns its top left corner for `Put`.
    Vec2 Reserve(Vec2 block, int growingAxis);
    /// Both count from the top left of the object's rect.
    static void Put(UiRect& child, Vec2 topLeft);
    Vec2 InnerSize() const;

private:
    void OnLateUpdate() override;
    virtual void Place(const std::vector<UiRect*>& children) = 0;
    /// What of a child's size the placing depends on.
    virtual Vec2 Demand(const UiRect& child) const = 0;
    /// Collects the children, and tells whether anything that matters differs from the last time.
    bool Survey();

    std::vector<UiRect*> m_children;
    std::vector<std::pair<int, Vec2>> m_inputs;
    std::vector<std::pair<int, Vec2>> m_lastInputs;
};

/// A column from the top down, or a row from left to right. The children keep their sizes.
class StackLayout : public Layout {
public:
    bool horizontal = false;
    float spacing = 0.0f;

    static void Describe(Schema<StackLayout>& schema);

private:
    void Place(const std::vector<UiRect*>& children) override;
    Vec2 Demand(const UiRect& child) const override;
};

/// Equal cells, row by row from the top left; with `rows` set, column by column.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100.0f};
    Vec2 spacing{0.0f};
    /// With neither set, there are as many columns as fit.
    int columns = 0;
    int rows = 0;

    static void Describe(Schema<GridLayout>& schema);

private:
    void Place(const std::vector<UiRect*>& children) override;
    Vec2 Demand(const UiRect&) const override { return cellSize; }
};

}  // namespace engine
