#pragma once

#include <optional>

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Scrollbar;
class UiRect;

/// Lets a finger drag a content rect about inside a viewport, with momentum and soft or hard limits.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

    Ref<UiRect> content;
    /// The object's own rect when empty.
    Ref<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< Seconds to spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of the velocity left after a second.
    float scrollSensitivity = 1.0f;   ///< Units to a notch of the mouse wheel.
    Vec2 velocity{0.0f};

    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float horizontalScrollbarSpacing = 0.0f;
    float verticalScrollbarSpacing = 0.0f;

    /// Raised with the normalized position in any frame in which the content moved or a size changed.
    ActionList<Vec2> onValueChanged;

    static void Describe(Schema<ScrollView>& schema);

    UiRect& ViewRect() const;
    bool IsDragging() const { return m_finger.has_value(); }
    void StopMovement() { velocity = Vec2(0.0f); }
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void OnDragPrepare(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    /// How far the content moves for each unit that the finger does.
    virtual float DragFactor() const { return 1.0f; }

private:
    /// In the viewport's space. Content smaller than the view counts as just as large.
    struct Extents {
        Area view;
        Area content;

        Vec2 HiddenSize() const { return content.Size() - view.Size(); }
        bool operator==(const Extents&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Extents Measure() const;
    /// What would bring the content back within its limits, were it moved to `position`.
    Vec2 WayBack(Vec2 position) const;
    void MoveContent(Vec2 position);
    void SetNormalizedPosition(int axis, float position);
    void Coast(float deltaTime);
    void UpdateScrollbar(int axis, const Extents& extents);

    std::optional<int> m_finger;
    Vec2 m_fingerStart{0.0f};
    Vec2 m_contentStart{0.0f};
    Vec2 m_lastPosition{0.0f};
    Extents m_lastExtents;
};

}  // namespace engine
