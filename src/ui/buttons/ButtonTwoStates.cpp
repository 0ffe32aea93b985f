/*
 * Switches a button between an active and an inactive look, with a separate event for each.
 * m_isActiveState holds the current state: OnStart sets it from firstStateIsActive, and OnClicked
 * reads it to choose the event before it calls SwitchState. ShowState changes the state and the
 * pictures together, without raising an event.
 */
#include "ui/buttons/ButtonTwoStates.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(ButtonTwoStates);

void ButtonTwoStates::Describe(Schema<ButtonTwoStates>& schema) {
    schema.Field("firstStateIsActive", &ButtonTwoStates::firstStateIsActive)
        .Field("addClickListener", &ButtonTwoStates::addClickListener)
        .Field("frontImage", &ButtonTwoStates::frontImage)
        .Field("switchFrontImage", &ButtonTwoStates::switchFrontImage)
        .Field("frontImageActive", &ButtonTwoStates::frontImageActive)
        .Field("frontImageInactive", &ButtonTwoStates::frontImageInactive)
        .Field("switchFrontColor", &ButtonTwoStates::switchFrontColor)
        .Field("frontColorActive", &ButtonTwoStates::frontColorActive)
        .Field("frontColorInactive", &ButtonTwoStates::frontColorInactive)
        .Field("backImageImage", &ButtonTwoStates::backImageImage)
        .Field("switchBackImage", &ButtonTwoStates::switchBackImage)
        .Field("backImageActive", &ButtonTwoStates::backImageActive)
        .Field("backImageInactive", &ButtonTwoStates::backImageInactive)
        .Field("switchBackColor", &ButtonTwoStates::switchBackColor)
        .Field("backColorActive", &ButtonTwoStates::backColorActive)
        .Field("backColorInactive", &ButtonTwoStates::backColorInactive)
        .Field("OnActiveClicked", &ButtonTwoStates::OnActiveClicked)
        .Field("OnInactiveClicked", &ButtonTwoStates::OnInactiveClicked)
        .Action("OnClicked", &ButtonTwoStates::OnClicked)
        .Action("SwitchState", &ButtonTwoStates::SwitchState);
}

void ButtonTwoStates::OnClicked() {
    (m_isActiveState ? OnActiveClicked : OnInactiveClicked).Invoke();
    // The event runs first, so its listeners still find the state that was clicked.
    SwitchState();
}

void ButtonTwoStates::OnStart() {
    // The state is set before the listener is added, so the first click finds it ready. With
    // addClickListener off, OnClicked has to be called from elsewhere.
    ShowState(firstStateIsActive);
    if (addClickListener) UiTools::Listen(Get<Button>(), {this, &ButtonTwoStates::OnClicked});
}

void ButtonTwoStates::ShowState(bool isActive) {
    m_isActiveState = isActive;
    // Each of the four changes needs its own switch and its image. One that is off leaves that
    // graphic or color as it was, so a button can swap only its tint, for example.
    if (frontImage && switchFrontImage) frontImage->SetGraphic(isActive ? frontImageActive : frontImageInactive);
    if (frontImage && switchFrontColor) frontImage->SetColor(isActive ? frontColorActive : frontColorInactive);
    if (backImageImage && switchBackImage) backImageImage->SetGraphic(isActive ? backImageActive : backImageInactive);
    if (backImageImage && switchBackColor) backImageImage->SetColor(isActive ? backColorActive : backColorInactive);
}
