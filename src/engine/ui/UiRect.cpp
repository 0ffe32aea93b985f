/*
 * Keeps a rect's size and local position in step with the rect of its parent object. The transform
 * holds the real position, and m_anchorPoint remembers how much of it comes from the anchors, so
 * the anchored position is the difference. Changes to size, anchors or pivot end in Follow, which
 * recomputes the stretch, shifts the position by the anchor point's movement and recurses into the
 * children.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"

ENGINE_TYPE(engine::UiRect);

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

const NamedAnchors kNamedAnchors[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
};

}  // namespace

void ReadValue(Anchors& anchors, const Node& node, Reader&) {
    if (node.IsList()) {
        anchors.min = {node.At(0).Float(), node.At(1).Float()};
        // A list of two numbers gives both corners the same point, so the rect does not stretch.
        anchors.max = {node.At(2).Float(anchors.min.x), node.At(3).Float(anchors.min.y)};
        return;
    }
    const auto* named = std::ranges::find(kNamedAnchors, node.Text(), &NamedAnchors::name);
    if (named == std::end(kNamedAnchors)) return node.Error("unknown anchor '{}'", node.Text());
    anchors = named->anchors;
}

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("anchor", &UiRect::m_anchors)
        .Field("pivot", &UiRect::m_pivot)
        .Field("size", &UiRect::m_sizeDelta)
        .Field("anchorPoint", &UiRect::m_anchorPoint);  // For clones; content has no use for it.
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(GetTransform().LocalPosition()) - m_anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    GetTransform().SetLocalPosition2D(m_anchorPoint + position);
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    // The exchange stores the new size and yields the old one, so an unchanged size skips the walk
    // through the children.
    if (std::exchange(m_sizeDelta, sizeDelta) != sizeDelta) Follow();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    m_anchors = Anchors{min, max};
    Follow();
}

void UiRect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Follow();
}

Area UiRect::AreaIn(const Transform& other) const {
    const auto convert = [&](float x, float y) -> Vec2 {
        return other.InverseTransformPoint(GetTransform().TransformPoint({x, y, 0.0f}));
    };
    const auto [min, max] = LocalArea();
    // All four corners are converted, because under a rotation any of them may be outermost.
    const Vec2 first = convert(min.x, min.y);
    Area area{first, first};
    area.Include(convert(max.x, min.y));
    area.Include(convert(min.x, max.y));
    area.Include(convert(max.x, max.y));
    return area;
}

UiRect* UiRect::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Get<UiRect>() : nullptr;
}

Vec2 UiRect::ScreenToLocal(Vec2 point) const {
    const Canvas* canvas = GetInParents<Canvas>();
    const Vec2 world = canvas ? canvas->ScreenToWorld(point) : point;
    return GetTransform().InverseTransformPoint(WithZ(world, GetTransform().Position().z));
}

Vec2 UiRect::LocalToScreen(Vec2 point) const {
    const Canvas* canvas = GetInParents<Canvas>();
    const Vec2 world = GetTransform().TransformPoint(WithZ(point, 0.0f));
    return canvas ? canvas->WorldToScreen(world) : world;
}

void UiRect::OnParentChanged() {
    // With the new anchor point stored first, Follow finds no difference and leaves the local
    // position alone.
    m_anchorPoint = AnchorPoint();  // The transform has already decided where the object stays.
    Follow();
}

Vec2 UiRect::AnchorPoint() const {
    const UiRect* parent = ParentRect();
    if (!parent || !m_anchors) return Vec2(0.0f);
    // The pivot picks the spot between the anchor corners. A centred parent 200 wide starts at
    // -100, so anchors 0 and 1 with a pivot of 0.25 give x = -100 + 200 * 0.25 = -50.
    return parent->LocalArea().min + parent->Size() * glm::mix(m_anchors->min, m_anchors->max, m_pivot);
}

void UiRect::Follow() {
    const UiRect* parent = ParentRect();
    m_stretch = parent ? parent->Size() * (GetAnchors().max - GetAnchors().min) : Vec2(0.0f);
    if (const Vec2 anchorPoint = AnchorPoint(); anchorPoint != m_anchorPoint) {
        // Read while the old anchor point is still in place. If that moves from 0 to 50 and the
        // local x is 10, the anchored x stays 10 and the local x becomes 60.
        const Vec2 position = AnchoredPosition();
        m_anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }
    // The children come last because their own stretch and anchor point are computed from this
    // rect's size.
    for (const Transform* child : GetTransform().Children()) {
        if (auto* rect = child->Get<UiRect>()) rect->Follow();
    }
}

}  // namespace engine
