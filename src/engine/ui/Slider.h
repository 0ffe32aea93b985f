#pragma once

#include "engine/content/ActionList.h"
#include "engine/ui/Control.h"

namespace engine {

class UiRect;

/// A number between two ends, set by touching or dragging along the object's rect from left to right.
class Slider : public Control, public IDragHandler {
public:
    /// Optional. Its anchors are made to reach from the left of its parent to the value.
    Ref<UiRect> fill;
    /// Optional. It is anchored at the value, along its parent.
    Ref<UiRect> handle;
    bool wholeNumbers = false;
    ActionList<float> onValueChanged;

    static void Describe(Schema<Slider>& schema);

    float Value() const { return m_value; }
    /// Clamps the value, and raises `onValueChanged` when it differs.
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return m_min; }
    float Max() const { return m_max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void MoveTo(Vec2 screenPoint);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
};

}  // namespace engine
