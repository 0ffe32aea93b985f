/*
 * Turns a finger's place on the track into a value from 0 to 1 and moves the handle's anchors to
 * match. Presses and drags go through MoveTo to SetValue, which raises the event only on a change.
 * A press records where it took hold of the handle, and later drags rely on that.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/Core.h"
#include "engine/ui/UiRect.h"

ENGINE_TYPE(engine::Scrollbar);

namespace engine {

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
    schema.Inherit<Control>()
        .Field("handle", &Scrollbar::handle)
        .Field("vertical", &Scrollbar::vertical)
        .Field("value", &Scrollbar::m_value)
        .Field("length", &Scrollbar::m_length)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Action("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float value) {
    const float before = m_value;
    Show(value, m_length);
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void Scrollbar::Show(float value, float length) {
    m_value = Clamp01(value);
    m_length = Clamp01(length);
    if (!handle) return;
    Vec2 min(0.0f);
    Vec2 max(1.0f);
    // The handle's start travels only over the part of the track it leaves free: at length 0.2 and
    // value 0.5 it spans 0.4 to 0.6.
    min[vertical] = m_value * (1.0f - m_length);
    max[vertical] = min[vertical] + m_length;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    m_grip = AlongTrack(event.position) - m_value * (1.0f - m_length);
    // A press beside the handle takes it by its middle.
    if (m_grip < 0.0f || m_grip > m_length) m_grip = m_length / 2.0f;
    MoveTo(event.position);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    SetDragged(true);
    MoveTo(event.position);
}

void Scrollbar::OnEnable() {
    Control::OnEnable();
    Show(m_value, m_length);
}

float Scrollbar::AlongTrack(Vec2 screenPoint) const {
    const UiRect* track = handle ? handle->ParentRect() : nullptr;
    if (!track) return 0.0f;
    const Area area = track->LocalArea();
    return InverseLerp(area.min[vertical], area.max[vertical], track->ScreenToLocal(screenPoint)[vertical]);
}

void Scrollbar::MoveTo(Vec2 screenPoint) {
    // A handle that fills the track has nowhere to go, and would make the divisor zero.
    if (IsInteractable() && m_length < 1.0f) SetValue((AlongTrack(screenPoint) - m_grip) / (1.0f - m_length));
}

}  // namespace engine
