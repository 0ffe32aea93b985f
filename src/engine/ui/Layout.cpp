/*
 * Arranges child rects in a stack or a grid. Survey collects the active children and records the
 * inner size and what each child demands; a late update places them only if that record differs
 * from the last, while Arrange does so regardless. Place works out the block that the children
 * fill, asks Reserve for its corner and passes each child to Put. Offsets run right and down until
 * Put turns them into the UI's axes.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Core.h"
#include "engine/ui/UiRect.h"

ENGINE_TYPE(engine::StackLayout);
ENGINE_TYPE(engine::GridLayout);

namespace engine {
namespace {

/// Turns a step right and down into the UI's axes.
const Vec2 kDownwards(1.0f, -1.0f);

Vec2 Sum(const Padding& padding) {
    return {padding.left + padding.right, padding.bottom + padding.top};
}

}  // namespace

void ReadValue(Padding& padding, const Node& node, Reader& reader) {
    Vec4 sides(0.0f);
    ReadValue(sides, node, reader);
    padding = {sides.x, sides.y, sides.z, sides.w};
}

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("fitContent", &Layout::fitContent)
        .Action("Arrange", &Layout::Arrange);
}

void Layout::Arrange() {
    Survey();
    Place(m_children);
}

Vec2 Layout::Reserve(Vec2 block, int growingAxis) {
    if (fitContent) {
        UiRect& rect = GetObject().GetOrAdd<UiRect>();
        Vec2 size = rect.Size();
        size[growingAxis] = (block + Sum(padding))[growingAxis];
        // Resized before InnerSize is read below, so that no room is left over on this axis and
        // the block starts right at the padding.
        rect.SetSize(size);
    }
    // `align.y` counts upwards but the corner counts downwards, hence the 1 - y. A block 100 high
    // in 300 starts 0 below the top padding for 1, and 200 for 0.
    return Vec2(padding.left, padding.top) + (InnerSize() - block) * Vec2(align.x, 1.0f - align.y);
}

void Layout::Put(UiRect& child, Vec2 topLeft) {
    const Vec2 size = child.Size();
    child.SetAnchors({0.0f, 1.0f});
    // Read before the anchors change and set again after, so the child keeps its size.
    child.SetSize(size);
    // The position is that of the pivot. A child of 100 by 40 with a centred pivot, put at (10,
    // 20), gets (10, -20) + (50, -20) = (60, -40).
    child.SetAnchoredPosition(topLeft * kDownwards + size * (child.Pivot() - Vec2(0.0f, 1.0f)));
}

Vec2 Layout::InnerSize() const {
    return GetObject().GetOrAdd<UiRect>().Size() - Sum(padding);
}

void Layout::OnLateUpdate() {
    if (Survey()) Place(m_children);
}

bool Layout::Survey() {
    m_inputs.swap(m_lastInputs);
    // The first entry holds the object's own room, so a resize counts as a change too. After
    // Reserve has resized the rect, the next late update therefore places once more.
    m_inputs.assign(1, {0, InnerSize()});
    m_children.clear();
    for (const Transform* child : GetTransform().Children()) {
        auto* rect = child->Get<UiRect>();
        if (!rect || !child->GetObject().IsActiveSelf() || child->GetObject().IsDoomed()) continue;
        m_children.push_back(rect);
        m_inputs.emplace_back(rect->InstanceId(), Demand(*rect));
    }
    return m_inputs != m_lastInputs;
}

void StackLayout::Describe(Schema<StackLayout>& schema) {
    schema.Inherit<Layout>().Field("horizontal", &StackLayout::horizontal).Field("spacing", &StackLayout::spacing);
}

void StackLayout::Place(const std::vector<UiRect*>& children) {
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;
    Vec2 block(0.0f);
    for (const UiRect* child : children) {
        // Spacing goes between children, not before the first: three of 40 with a spacing of 10
        // make 140.
        block[along] += child->Size()[along] + (child == children.front() ? 0.0f : spacing);
        block[across] = std::max(block[across], child->Size()[across]);
    }
    Vec2 pen = Reserve(block, along);
    for (UiRect* child : children) {
        Vec2 topLeft = pen;
        // Aligned within the block, not the whole rect: a child 60 wide in a block of 100 moves by
        // 20 at 0.5.
        topLeft[across] += (block - child->Size())[across] * (horizontal ? 1.0f - align.y : align.x);
        Put(*child, topLeft);
        pen[along] += child->Size()[along] + spacing;
    }
}

Vec2 StackLayout::Demand(const UiRect& child) const {
    return child.Size();
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<Layout>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

void GridLayout::Place(const std::vector<UiRect*>& children) {
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + spacing;
    const bool byColumn = rows > 0;
    // One spacing is added because n cells have n - 1 gaps: a width of 320 with cells of 100 and a
    // spacing of 10 gives 330 / 110 = 3.
    const int wanted = byColumn ? rows : columns > 0 ? columns : FloorToInt((InnerSize().x + spacing.x) / pitch.x);
    // At least 1, as the lines below divide by it even when there are no children or no cell fits.
    const int perLine = std::max(std::min(wanted, count), 1);
    const auto cells = [&](int inLine, int line) { return byColumn ? Vec2(line, inLine) : Vec2(inLine, line); };

    // The division rounds up, so 7 children at 3 per line take 3 lines. Without children there are
    // no lines, and the max stops the block from becoming minus one spacing.
    const Vec2 block = glm::max(cells(perLine, (count + perLine - 1) / perLine) * pitch - spacing, 0.0f);
    const Vec2 corner = Reserve(block, byColumn ? 0 : 1);
    for (int i = 0; i < count; ++i) {
        // Set before Put, which derives the position from the child's size.
        children[i]->SetSize(cellSize);
        Put(*children[i], corner + cells(i % perLine, i / perLine) * pitch);
    }
}

}  // namespace engine
