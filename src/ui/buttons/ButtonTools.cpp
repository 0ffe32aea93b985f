/*
 * Small button components, driven through their registered actions or a press: they lock and
 * unlock a button at once or after a delay, set its tints, or launch an event. The delayed calls
 * end in SetInteractable, which looks the button up when it runs and does nothing if there is
 * none.
 */
#include "ui/buttons/ButtonTools.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_TYPE(ButtonTools);
ENGINE_TYPE(SetButtonInteractableFalseForXTime);
ENGINE_TYPE(SetDefaultUIButtonColors);
ENGINE_TYPE(ButtonEventOnPointerDown);

void ButtonTools::Describe(Schema<ButtonTools>& schema) {
    schema.Action("SetInteractable", &ButtonTools::SetInteractable)
        .Action("SetInteractableAfterTime", &ButtonTools::SetInteractableAfterTime)
        .Action("SetNOTInteractableAfterTime", &ButtonTools::SetNOTInteractableAfterTime);
}

void ButtonTools::SetInteractable(bool interactable) {
    if (auto* button = Get<Button>()) button->SetInteractable(interactable);
}

void ButtonTools::SetInteractableAfterTime(float time) {
    After(time, [this] { SetInteractable(true); });
}

void ButtonTools::SetNOTInteractableAfterTime(float time) {
    After(time, [this] { SetInteractable(false); });
}

void SetButtonInteractableFalseForXTime::Describe(Schema<SetButtonInteractableFalseForXTime>& schema) {
    schema.Action("SetNotInteractableForXTime", &SetButtonInteractableFalseForXTime::SetNotInteractableForXTime);
}

void SetButtonInteractableFalseForXTime::SetNotInteractableForXTime(float time) {
    // Nothing here cancels an earlier delay: a lock of 5 seconds, followed a second later by a
    // lock of 1 second, opens at second 2.
    SetInteractable(false);
    SetInteractableAfterTime(time);
}

void SetDefaultUIButtonColors::Describe(Schema<SetDefaultUIButtonColors>& schema) {
    schema.Field("button", &SetDefaultUIButtonColors::button)
        .Field("normal", &SetDefaultUIButtonColors::normal)
        .Field("highlighted", &SetDefaultUIButtonColors::highlighted)
        .Field("pressed", &SetDefaultUIButtonColors::pressed)
        .Field("disabled", &SetDefaultUIButtonColors::disabled)
        .Action("SetColors", &SetDefaultUIButtonColors::SetColors);
}

void SetDefaultUIButtonColors::SetColors() {
    if (!button) return;
    ControlColors& colors = button->colors;
    // The normal tint fills the fourth place as well as the first. The multiplier and fade time
    // are read back from the old colors, so only the tints change.
    colors = {normal, highlighted, pressed, normal, disabled, colors.multiplier, colors.fadeTime};
}

void SetDefaultUIButtonColors::OnEnable() {
    // Until this lookup has found a button, SetColors does nothing for a field left empty.
    if (!button) button = Get<Button>();
}

void ButtonEventOnPointerDown::Describe(Schema<ButtonEventOnPointerDown>& schema) {
    schema.Field("eventToLaunch", &ButtonEventOnPointerDown::eventToLaunch);
}
