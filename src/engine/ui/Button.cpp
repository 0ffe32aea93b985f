/*
 * Touches, the content action and calls from code all reach a button's listeners through one check
 * that it runs and is interactable, whereas a relay hands presses on unchecked.
 */
#include "engine/ui/Button.h"

#include "engine/core/Core.h"

ENGINE_TYPE(engine::Button);
ENGINE_TYPE(engine::PointerRelay);

namespace engine {

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Control>().Field("onClick", &Button::onClick).Action("Click", &Button::Click);
}

void Button::Click() {
    if (IsRunning() && IsInteractable()) onClick.Invoke();
}

void Button::Rebind(Callback<> listener) {
    onClick.Clear();
    onClick.Add(std::move(listener));
}

void PointerRelay::Describe(Schema<PointerRelay>& schema) {
    schema.Field("onDown", &PointerRelay::onDown)
        .Field("onUp", &PointerRelay::onUp)
        .Field("onClick", &PointerRelay::onClick);
}

}  // namespace engine
