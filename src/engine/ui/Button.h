#pragma once

#include "engine/content/ActionList.h"
#include "engine/ui/Control.h"

namespace engine {

/// Is clicked when a finger lands on a widget on or below its object, and lifts there again.
class Button : public Control {
public:
    ActionList<> onClick;

    static void Describe(Schema<Button>& schema);

    /// Does nothing while the button is hidden or locked.
    void Click();
    /// Replaces the listeners that code has added.
    void Rebind(Callback<> listener);

    void OnPointerClick(const PointerEvent&) override { Click(); }
};

/// Passes the presses on its object to content and to listeners.
class PointerRelay : public Component, public IPressHandler {
public:
    ActionList<> onDown;
    ActionList<> onUp;
    ActionList<> onClick;

    static void Describe(Schema<PointerRelay>& schema);

    void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace engine
