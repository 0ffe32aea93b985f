#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Button;
}  // namespace engine

/// Locks and unlocks the button of its object, now or later.
class ButtonTools : public engine::Component {
public:
    static void Describe(engine::Schema<ButtonTools>& schema);

    void SetInteractable(bool interactable);
    void SetInteractableAfterTime(float time);
    void SetNOTInteractableAfterTime(float time);
};

/// Locks the button of its object for a while.
class SetButtonInteractableFalseForXTime : public ButtonTools {
public:
    static void Describe(engine::Schema<SetButtonInteractableFalseForXTime>& schema);

    void SetNotInteractableForXTime(float time);
};

/// Gives a button a set of tints when asked.
class SetDefaultUIButtonColors : public engine::Component {
public:
    /// The object's own by default.
    engine::Ref<engine::Button> button;
    engine::Color normal;
    engine::Color highlighted;
    engine::Color pressed;
    engine::Color disabled;

    static void Describe(engine::Schema<SetDefaultUIButtonColors>& schema);
    void SetColors();

private:
    void OnEnable() override;
};

/// Acts as soon as a finger lands, without waiting for a click.
class ButtonEventOnPointerDown : public engine::Component, public engine::IPressHandler {
public:
    engine::ActionList<> eventToLaunch;

    static void Describe(engine::Schema<ButtonEventOnPointerDown>& schema);
    void OnPointerDown(const engine::PointerEvent&) override { eventToLaunch.Invoke(); }
};
