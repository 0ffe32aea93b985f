#pragma once

#include "engine/content/ActionList.h"
#include "engine/ui/Control.h"

namespace engine {

class UiRect;

/// A handle that slides along its parent: 0 at the left or bottom, 1 at the right or top.
class Scrollbar : public Control, public IDragHandler {
public:
    Ref<UiRect> handle;
    bool vertical = false;
    ActionList<float> onValueChanged;

    static void Describe(Schema<Scrollbar>& schema);

    float Value() const { return m_value; }
    void SetValue(float value);
    /// Places the handle without raising `onValueChanged`. `length` is its share of the track.
    void Show(float value, float length);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    /// Where a screen point lies along the track, in 0..1.
    float AlongTrack(Vec2 screenPoint) const;
    void MoveTo(Vec2 screenPoint);

    float m_value = 0.0f;
    float m_length = 0.2f;
    float m_grip = 0.0f;  ///< From the handle's start to the finger, as a share of the track.
};

}  // namespace engine
