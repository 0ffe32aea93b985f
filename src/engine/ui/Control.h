#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Widget;

/// The tints that show a control's state.
struct ControlColors {
    Color normal;
    Color highlighted;  ///< Held by a finger that has gone on to drag it.
    Color pressed{0.85f, 0.85f, 0.85f, 1.0f};
    Color selected;
    Color disabled{0.85f, 0.85f, 0.85f, 1.0f};
    float multiplier = 1.0f;
    float fadeTime = 0.08f;

    static void Describe(Schema<ControlColors>& schema);
};

/// The base of what fingers operate: it can be locked, and tints a widget to show its state.
class Control : public Component, public IPressHandler, public ISelectHandler {
public:
    /// The widget that is tinted; the object's own by default.
    Ref<Widget> target;
    ControlColors colors;

    static void Describe(Schema<Control>& schema);

    /// Its own switch, and those of the groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) { m_isInteractable = isInteractable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override { m_isSelected = true; }
    void OnDeselect() override { m_isSelected = false; }
    int WakeOrder() const override { return -10; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Whether the fingers that hold it are dragging it.
    void SetDragged(bool isDragged) { m_isDragged = isDragged; }

private:
    void OnLateUpdate() override;
    Color StateTint() const;

    bool m_isInteractable = true;
    bool m_isSelected = false;
    bool m_isDragged = false;
    int m_fingers = 0;
    Color m_tint;
};

}  // namespace engine
