/*
 * Switches a touch record between owned and free, and settles whether the owner hears of it.
 */
#include "truck/touch/TouchInfoSL.h"

#include "truck/touch/BVTouchInfo.h"

namespace SL {

void TouchInfoSL::GiveTo(Interfaces::IInteractable& owner) {
    interactableSelected = &owner;
    // The owner must also be a Component, otherwise this cast throws.
    interactableTransform = &dynamic_cast<engine::Component&>(owner).GetTransform();
    isUsingTouch = true;
}

void TouchInfoSL::ForceTouchEnd() {
    // Cleared before the callback, so an owner that ends the touch again from there is not called
    // twice.
    if (!std::exchange(isUsingTouch, false)) return;
    if (interactableSelected) interactableSelected->OnTouchEnded();
    interactableSelected = nullptr;
    touchCol = nullptr;
}

void TouchInfoSL::ForceTouchEnd(bool callOnTouchEnded) {
    if (!isUsingTouch) return;
    const TouchInfoPtr first = Interfaces::BVTouchInfo::GetCurrentInfo(interactableSelected);
    // With the owner cleared, the call below frees the touch silently.
    if (!callOnTouchEnded || !first || !first->interactableTransform) interactableSelected = nullptr;
    ForceTouchEnd();
}

}  // namespace SL
