/*
 * Computes a slot for each child from its index and places the active ones there. The container's
 * own rect is prepared first, then the cells are placed, and centring comes last because it works
 * from the positions just set.
 */
#include "ui/scroll/BasicGridLayout.h"

#include "engine/core/Core.h"
#include "engine/ui/UiRect.h"

using namespace engine;

ENGINE_TYPE(BasicGridLayout);

void BasicGridLayout::Describe(Schema<BasicGridLayout>& schema) {
    schema.Field("vertical", &BasicGridLayout::vertical)
        .Field("startPadding", &BasicGridLayout::startPadding)
        .Field("centerLayout", &BasicGridLayout::centerLayout)
        .Field("twoElementsInRow", &BasicGridLayout::twoElementsInRow)
        .Field("cellSize", &BasicGridLayout::cellSize)
        .Field("spacing", &BasicGridLayout::spacing)
        .Action(
            "PlaceChildElements", +[](BasicGridLayout& grid) { grid.PlaceChildElements(); })
        .Action("ResizeAndPlaceChildElements", &BasicGridLayout::ResizeAndPlaceChildElements);
}

void BasicGridLayout::PlaceChildElements() {
    UiRect& rect = GetObject().GetOrAdd<UiRect>();
    // A column keeps its y, so laying it out again does not move it along its own direction.
    vertical ? rect.SetAnchoredPosition({0.0f, rect.AnchoredPosition().y}) : rect.SetPivot({0.0f, 0.5f});
    const Transform& container = GetTransform();
    if (container.ChildCount() == 0) return Log::Error("cannot place element, no children found");

    for (int i = 0; i < container.ChildCount(); ++i) {
        auto* cell = container.Child(i)->Get<UiRect>();
        if (!cell || !cell->GetObject().IsActiveSelf()) continue;
        cell->SetAnchors({0.0f, 0.5f});
        cell->SetSize(cellSize);
        cell->SetAnchoredPosition(GetGridAnchoredPositionAt(i));
    }
    // Shown cells have just been given fresh positions, so the shift does not add up for them when
    // the layout is repeated.
    if (centerLayout) CenterChildren();
}

void BasicGridLayout::PlaceChildElements(bool twoInRow, bool centered) {
    twoElementsInRow = twoInRow;
    centerLayout = centered;
    PlaceChildElements();
}

void BasicGridLayout::ResizeAndPlaceChildElements(Vec2 size) {
    GetObject().GetOrAdd<UiRect>().SetSize(size);
    PlaceChildElements();
}

// With two in a row, an even index goes right or up and an odd one left or down. In a vertical
// grid with cells of 100 by 100, spacing 10 and padding 15, children 0 and 1 lie at (55, -75) and
// (-55, -75), and child 2 at (55, -185).
Vec2 BasicGridLayout::GetGridAnchoredPositionAt(int i) const {
    const Vec2 pitch = cellSize + spacing;
    const Vec2 along = pitch * static_cast<float>(twoElementsInRow ? i / 2 : i) + spacing + cellSize / 2.0f;
    const Vec2 aside = pitch * (!twoElementsInRow ? 0.0f : i % 2 == 0 ? 0.5f : -0.5f);
    if (vertical) return {aside.x, -along.y - startPadding};
    return {along.x + (twoElementsInRow ? startPadding : -startPadding), aside.y};
}

// Needs at least one child, which PlaceChildElements has checked. The first and last shown
// children set the shift, or the outermost two if none is shown. Hidden children move as well, and
// every z becomes 0.
void BasicGridLayout::CenterChildren() {
    const std::vector<Transform*>& children = GetTransform().Children();
    const auto isShown = [](const Transform* child) { return child->GetObject().IsActiveSelf(); };
    const auto first = std::ranges::find_if(children, isShown);
    const auto last = std::find_if(children.rbegin(), children.rend(), isShown);
    const Vec3 half = (first == children.end() ? children.back()->LocalPosition() - children.front()->LocalPosition()
                                               : (*last)->LocalPosition() - (*first)->LocalPosition()) /
                      2.0f;
    const Vec2 shift =
        vertical ? Vec2(0.0f, half.y - cellSize.y / 2.0f) : Vec2(half.x + cellSize.x / 2.0f + startPadding, 0.0f);
    for (Transform* child : children) child->SetLocalPosition(WithZ(Vec2(child->LocalPosition()) - shift, 0.0f));
}
