/*
 * Counts the fingers on a control and chooses a tint from that count, the selection and the lock.
 * The pointer handlers change state alone; the next late update eases the shown tint towards the
 * chosen one and gives it to the target widget.
 */
#include "engine/ui/Control.h"

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

namespace engine {

void ControlColors::Describe(Schema<ControlColors>& schema) {
    schema.Field("normal", &ControlColors::normal)
        .Field("highlighted", &ControlColors::highlighted)
        .Field("pressed", &ControlColors::pressed)
        .Field("selected", &ControlColors::selected)
        .Field("disabled", &ControlColors::disabled)
        .Field("multiplier", &ControlColors::multiplier)
        .Field("fadeTime", &ControlColors::fadeTime);
}

void Control::Describe(Schema<Control>& schema) {
    schema.Field("target", &Control::target)
        .Field("colors", &Control::colors)
        .Field("interactable", &Control::m_isInteractable)
        .Action("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const {
    return m_isInteractable && CanvasGroup::Combined(&GetTransform()).interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    ++m_fingers;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A disable while held has already reset the count, so a late up must not take it below 0.
    m_fingers = std::max(m_fingers - 1, 0);
    m_isDragged = false;
}

void Control::OnEnable() {
    if (!target) target = Get<Widget>();
    m_tint = StateTint();
}

void Control::OnDisable() {
    m_fingers = 0;
    m_isDragged = false;
    if (target) target->SetStateTint(kWhite);
}

void Control::OnLateUpdate() {
    if (!target) return;
    // Covers a share of the remaining way: with a fadeTime of 0.08, a frame of 0.016 s goes 2 *
    // 0.016 / 0.08 = 0.4 of it. Without a fade time it jumps.
    m_tint = Lerp(m_tint, StateTint(), colors.fadeTime > 0.0f ? 2.0f * Time::UnscaledDelta() / colors.fadeTime : 1.0f);
    target->SetStateTint((m_tint * colors.multiplier).WithAlpha(m_tint.a));
}

Color Control::StateTint() const {
    // A lock by a group above does not give this tint; it just withholds the pressed one.
    if (!m_isInteractable) return colors.disabled;
    if (m_fingers > 0 && IsInteractable()) return m_isDragged ? colors.highlighted : colors.pressed;
    return m_isSelected ? colors.selected : colors.normal;
}

}  // namespace engine
