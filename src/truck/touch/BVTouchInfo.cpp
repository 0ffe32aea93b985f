/*
 * Finds touches and changes their owners by searching the touch manager's list on every call;
 * nothing is cached here. Lookups by owner end in GetCurrentInfo. The claim, the forced end and
 * the hand-over then change the shared record itself, so whoever else holds it sees the new owner
 * at once. A miss comes back as null, zero, -1 or false.
 */
#include "truck/touch/BVTouchInfo.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "truck/touch/TouchManagerSL.h"

using namespace engine;

namespace SL::Interfaces::BVTouchInfo {

std::span<const TouchInfoPtr> CurrentTouches() {
    const auto* manager = Managers::TouchManagerSL::Instance();
    return manager ? manager->currentTouches : std::span<const TouchInfoPtr>();
}

IInteractable* GetInteractable(const Transform& transform) {
    IInteractable* above = transform.GetInParents<IInteractable>();
    return above ? above : transform.GetInChildren<IInteractable>();
}

TouchInfoPtr GetCurrentInfo(const IInteractable* interactable) {
    for (const TouchInfoPtr& touch : CurrentTouches()) {
        // Free touches have a null owner, so without the check a null interactable would match the
        // first free one.
        if (interactable && touch->interactableSelected == interactable) return touch;
    }
    return nullptr;
}

TouchInfoPtr GetCurrentTouchInfo(const Transform& transform) {
    return GetCurrentInfo(transform.Get<IInteractable>());
}

Vec3 GetCurrentTouchPosition(const IInteractable* interactable, bool inScreenPosition) {
    const TouchInfoPtr touch = GetCurrentInfo(interactable);
    const Camera* camera = PW::Constants::Cam::Main();
    // Without a main camera the world position is returned even when pixels were asked for.
    if (touch) return inScreenPosition && camera ? camera->WorldToScreenPoint(touch->touchPos) : touch->touchPos;
    Log::Info("Touch", "Couldn't retrieve position. Returning Vector3.Zero");
    return Vec3(0.0f);
}

Vec3 GetCurrentTouchPosition(const Transform& transform, bool inScreenPosition) {
    return GetCurrentTouchPosition(transform.Get<IInteractable>(), inScreenPosition);
}

int GetCurrentTouchID(const Transform& transform) {
    if (const TouchInfoPtr touch = GetCurrentTouchInfo(transform)) return touch->touchID;
    Log::Info("Touch", "Object is not selected. Returning -1");
    return -1;
}

TouchInfoPtr AssignTouchAccordingToDistance(IInteractable* interactable, const Transform& transform,
                                            float distanceToCheck, bool autocallOnTouchBegan,
                                            bool useTouchThatMovesCar) {
    // A mirrored object has a negative x scale: -2 with a distance of 1.2 must give a radius of
    // 2.4, as a negative one would match nothing.
    const float radius = std::abs(transform.LocalScale().x * distanceToCheck);
    const auto isClaimable = [&](const TouchInfoPtr& touch) {
        // The distance includes z: a touch 1 away in x and 1 in z is about 1.41 away.
        return !touch->isUsingTouch && touch->HasPosition() && (useTouchThatMovesCar || !touch->isMovingCar) &&
               glm::distance(touch->touchPos, transform.Position()) < radius;
    };
    const std::span<const TouchInfoPtr> touches = CurrentTouches();
    const auto found = std::ranges::find_if(touches, isClaimable);
    if (!interactable || found == touches.end()) return nullptr;

    // Copied before the callback, which may change the list that `found` points into.
    const TouchInfoPtr touch = *found;
    // Ownership comes before OnTouchBegan, because the owner looks up its touch position from
    // there.
    touch->GiveTo(*interactable);
    if (autocallOnTouchBegan) interactable->OnTouchBegan();
    return touch;
}

TouchInfoPtr AssignTouchAccordingToDistance(const Transform& transform, float distanceToCheck,
                                            bool autocallOnTouchBegan, bool useTouchThatMovesCar) {
    return AssignTouchAccordingToDistance(transform.Get<IInteractable>(), transform, distanceToCheck,
                                          autocallOnTouchBegan, useTouchThatMovesCar);
}

bool ForceTouchEnd(const Transform& transform, bool callOnTouchEnd) {
    const TouchInfoPtr touch = GetCurrentTouchInfo(transform);
    if (touch) touch->ForceTouchEnd(callOnTouchEnd);
    return touch != nullptr;
}

TouchInfoPtr AssignTouchToNewInteractable(const Transform& transform, IInteractable* newInteractable,
                                          bool forceEndFirst) {
    // Fetched before the end below, after which the old owner no longer leads to it.
    const TouchInfoPtr touch = GetCurrentTouchInfo(transform);
    if (!touch || !newInteractable) return nullptr;
    // The end must come before GiveTo. The other way round it would clear the new owner and call
    // its OnTouchEnded instead of the old one's.
    touch->ForceTouchEnd(forceEndFirst);
    touch->GiveTo(*newInteractable);
    newInteractable->OnTouchBegan();
    return touch;
}

}  // namespace SL::Interfaces::BVTouchInfo
