#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class Node;
class Reader;

/// The part of its parent that a rect holds on to, from (0, 0) at the bottom left to (1, 1) at the top right.
/// Where the corners differ, the rect stretches with the parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A name such as "TopLeft" or "Fill", a point, or `[left, bottom, right, top]`.
void ReadValue(Anchors& anchors, const Node& node, Reader& reader);

/// A rectangle around its object's position that follows the rect of the parent object.
/// The anchored position is only another view of the local position, so either may be written or tweened, and the
/// `position` that content gives the object counts from the anchors.
class UiRect : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return m_stretch + m_sizeDelta; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { SetSizeDelta(size - m_stretch); }
    /// The size beyond the anchors; the same as the size unless the rect stretches.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    // These keep the anchored position and the size delta.
    Anchors GetAnchors() const { return m_anchors.value_or(Anchors()); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    /// False until something has given it a size or made it stretch.
    bool HasSize() const { return m_sizeDelta != Vec2(0.0f) || GetAnchors().min != GetAnchors().max; }
    Area LocalArea() const { return {-m_pivot * Size(), (1.0f - m_pivot) * Size()}; }
    /// The upright box around the rect, in the space of `other`.
    Area AreaIn(const Transform& other) const;
    UiRect* ParentRect() const;

    // Screen points are pixels from the bottom left, whatever kind of canvas the rect is on.
    Vec2 ScreenToLocal(Vec2 point) const;
    Vec2 LocalToScreen(Vec2 point) const;
    Vec2 ScreenCenter() const { return LocalToScreen(LocalArea().Center()); }

    int WakeOrder() const override { return -30; }

private:
    void OnWake() override { Follow(); }
    void OnParentChanged() override;

    Vec2 AnchorPoint() const;
    /// Catches up with the parent, and has the children catch up in turn.
    void Follow();

    std::optional<Anchors> m_anchors;  ///< Without any, it holds on to the parent's pivot.
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{0.0f};
    Vec2 m_stretch{0.0f};
    Vec2 m_anchorPoint{0.0f};  ///< As it is now contained in the local position.
};

}  // namespace engine
