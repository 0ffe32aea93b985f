/*
 * Lets panels set up labels, buttons and transforms without testing each reference first; the
 * larger helpers are built from the small ones, which hold the null checks.
 */
#include "ui/UiTools.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace UiTools {

void SetKey(Label* label, const std::string& key) {
    if (label) label->SetKey(key);
}

void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

Label* CaptionOf(const Button* button) {
    // Inactive children are included, so a button that is still hidden can get its caption.
    return button ? button->GetInChildren<Label>(Inactive::Include) : nullptr;
}

void Listen(Button* button, Callback<> listener) {
    if (button) button->onClick.Add(std::move(listener));
}

void Listen(Buttons buttons, const Callback<>& listener) {
    for (Button* button : buttons) Listen(button, listener);
}

void Rebind(Button* button, Callback<> listener) {
    if (button) button->Rebind(std::move(listener));
}

void Offer(Button* button, const std::string& captionKey, Callback<> listener) {
    // Caption and action are set before the button is shown, so it doesn't appear with the old
    // action.
    if (!captionKey.empty()) SetKey(CaptionOf(button), captionKey);
    Rebind(button, std::move(listener));
    SetActive(button, true);
}

void SetInteractable(Buttons buttons, bool isInteractable) {
    for (Button* button : buttons) {
        if (button) button->SetInteractable(isInteractable);
    }
}

void SetScale(Transform* transform, float scale) {
    if (transform) transform->SetLocalScale(Vec3(scale));
}

void SetAngle(Transform* transform, float degrees) {
    if (transform) transform->SetLocalAngle(degrees);
}

}  // namespace UiTools
