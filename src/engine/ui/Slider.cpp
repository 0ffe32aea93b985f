/*
 * Maps a finger's place along a track to a number between two ends, and shows it through the
 * anchors of the fill and the handle. Presses and drags end in SetValue, which raises the event
 * only if the stored value changed, while enabling just places the visuals.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Core.h"
#include "engine/ui/UiRect.h"

ENGINE_TYPE(engine::Slider);

namespace engine {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Control>()
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("min", &Slider::m_min)
        .Field("max", &Slider::m_max)
        .Field("value", &Slider::m_value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueSilently(value);
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void Slider::SetValueSilently(float value) {
    // Clamping comes last, so the ends hold even where rounding oversteps them.
    m_value = Clamp(wholeNumbers ? Round(value) : value, m_min, m_max);
    const float share = InverseLerp(m_min, m_max, m_value);
    // Only the horizontal anchors move; the vertical ones are read back and kept.
    if (fill) fill->SetAnchors({0.0f, fill->GetAnchors().min.y}, {share, fill->GetAnchors().max.y});
    if (handle) handle->SetAnchors({share, handle->GetAnchors().min.y}, {share, handle->GetAnchors().max.y});
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Pulls the old value into the new range: 8 becomes 5 under 0 to 5, and listeners hear of it.
    SetValue(m_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetDragged(true);
    MoveTo(event.position);
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValueSilently(m_value);
}

void Slider::MoveTo(Vec2 screenPoint) {
    const UiRect* track = handle ? handle->ParentRect() : Get<UiRect>();
    if (!track || !IsInteractable()) return;
    const Area area = track->LocalArea();
    SetValue(Lerp(m_min, m_max, InverseLerp(area.min.x, area.max.x, track->ScreenToLocal(screenPoint).x)));
}

}  // namespace engine
