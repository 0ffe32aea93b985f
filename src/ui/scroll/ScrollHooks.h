#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class ScrollView;
}  // namespace engine

/// Beside a scroll view: tells a callback when a drag ends.
class OnScrollRectEndDragListener : public engine::Component, public engine::IDragHandler {
public:
    engine::Callback<const engine::PointerEvent&> OnEndDragCallback;

    void OnEndDrag(const engine::PointerEvent& event) override { OnEndDragCallback(event); }
};

namespace SL {

/// Switches a scroll view off while the control on this object is selected.
class UnableRectTransformIfPointerIsOver : public engine::Component, public engine::ISelectHandler {
public:
    engine::Ref<engine::ScrollView> scroller;

    static void Describe(engine::Schema<UnableRectTransformIfPointerIsOver>& schema);
    void OnSelect() override;
    void OnDeselect() override;
};

}  // namespace SL
