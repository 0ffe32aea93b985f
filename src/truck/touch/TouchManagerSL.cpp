/*
 * Turns the fingers on the screen into touch records and drives the records' owners. In each frame
 * a finger that lands gets a record, given to the first willing interactable under it or left
 * free; later frames move that record, and drop it when the finger lifts. The physics step calls
 * the owners that hold a touch, and ends whatever is listed once no finger is marked in use. The
 * marks in m_usingTouch join the two: the frame sets and clears them by finger id, and a scene
 * load clears them all.
 */
#include "truck/touch/TouchManagerSL.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/constants/Cam.h"
#include "framework/functions/ComponentUtility.h"
#include "framework/scenes/ScenesManager.h"
#include "truck/props/Physicstouch.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/touch/DesactivateInteractableOnScreenLimits.h"

using namespace engine;
using namespace SL::Interfaces;

ENGINE_TYPE(SL::Managers::TouchManagerSL);

namespace SL::Managers {

void TouchManagerSL::Describe(Schema<TouchManagerSL>& schema) {
    schema.Field("allowTouch", &TouchManagerSL::allowTouch)
        .Field("interactableObjectsLayer", &TouchManagerSL::interactableObjectsLayer);
}

void TouchManagerSL::OnAwake() {
    // The next physics step then ends whatever is still listed.
    PW::ScenesManager::OnSceneLoaded().Add(this, [this](const std::string&) {
        m_usingTouch.reset();
        allowToTakeObjects = true;  // A work site that was left half done cannot set it again.
    });
}

void TouchManagerSL::OnUpdate() {
    if (const auto* scenes = PW::ScenesManager::Instance(); scenes && scenes->IsLoadingScene()) return;
    const std::span<const Touch> fingers = Input::Touches();
    if (!allowTouch || fingers.empty()) return currentTouches.clear();
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) return;

    touchStates.assign(fingers.begin(), fingers.end());
    for (const Touch& finger : touchStates) {
        const Vec2 worldPoint = camera->ScreenToWorldPoint(finger.position);
        // The record is made before FollowTouch runs, so a new finger is already followed in the
        // frame in which it lands.
        if (IsForTheWorld(finger)) BeginTouch(finger.id, worldPoint);
        if (!FollowTouch(finger, worldPoint)) return;
    }
}

/// A finger that lands on a button or any other widget, or on an open parents' area, gate or popup, is the UI's
/// alone: it neither touches what lies behind nor drives the truck, wherever on the widget it lands. Fingers that
/// were down before a panel opened go on.
bool TouchManagerSL::IsForTheWorld(const Touch& finger) {
    return finger.phase == TouchPhase::Began && !EventSystem::HoldsFinger(finger.id) &&
           BlockingCanvasStonelayManager::ColliderIsAllowed();
}

void TouchManagerSL::BeginTouch(int fingerId, Vec2 worldPoint) {
    m_usingTouch[fingerId] = true;
    const std::vector<Collider*> colliders = Physics::OverlapPointAll(worldPoint, interactableObjectsLayer);
    // Over empty ground the touch takes the z of the last collider that found an owner.
    const float z = colliders.empty() ? m_zPosition : colliders.front()->GetTransform().Position().z;
    const auto touch =
        std::make_shared<TouchInfoSL>(TouchInfoSL{.touchID = fingerId, .touchPos = WithZ(worldPoint, z)});

    for (const Collider* collider : colliders) {
        IInteractable* candidate = BVTouchInfo::GetInteractable(collider->GetTransform());
        // A collider without a willing interactable is passed over, so one behind it can still get
        // the touch.
        if (!candidate || !candidate->IsInteractable()) continue;
        touch->GiveTo(*candidate);
        // Replaces the owner's own transform set by GiveTo, because OfferToOwner looks for the
        // prop and the screen band from the collider that was hit.
        touch->interactableTransform = &collider->GetTransform();
        touch->touchCol = colliders.front();
        return OfferToOwner(touch);
    }
    currentTouches.push_back(touch);
}

void TouchManagerSL::OfferToOwner(const TouchInfoPtr& touch) {
    const auto holdsSameCollider = [&](const TouchInfoPtr& other) { return other->touchCol == touch->touchCol; };
    // A second finger on the same front collider adds no record. Free touches have no collider, so
    // they never stand in the way here.
    if (std::ranges::none_of(currentTouches, holdsSameCollider)) currentTouches.push_back(touch);

    const Transform& touched = *touch->interactableTransform;
    if (!allowToTakeObjects && touched.Get<Physicstouch>()) return;

    m_zPosition = touch->touchPos.z;
    auto* band = PW::Functions::ComponentUtility::GetComponentInAll<DesactivateInteractableOnScreenLimits>(touched);
    // Outside the band the shared record is reset in place: it stays listed with its id and
    // position but has no owner, and so is free to be claimed.
    if (band && band->IsOutsideScope(touch->touchPos)) {
        *touch = {.touchID = touch->touchID, .touchPos = touch->touchPos};
    } else {
        touch->interactableSelected->OnTouchBegan();
    }
}

bool TouchManagerSL::FollowTouch(const Touch& finger, Vec2 worldPoint) {
    // The size is read again on each round because OnTouchEnded may change the list. Once the
    // finger is lifted its mark is cleared, which ends the loop after the erase.
    for (std::size_t i = 0; i < currentTouches.size() && m_usingTouch[finger.id]; ++i) {
        const TouchInfoPtr touch = currentTouches[i];
        if (touch->touchID != finger.id) continue;
        touch->touchPos = WithZ(worldPoint, m_zPosition);
        // With more records than fingers, one record goes and the frame's work stops: three
        // records for two fingers become two, and following resumes in the next frame.
        if (currentTouches.size() > touchStates.size()) {
            currentTouches.pop_back();
            return false;
        }
        if (!finger.IsOver()) continue;
        if (touch->interactableSelected && touch->interactableTransform) touch->interactableSelected->OnTouchEnded();
        std::erase(currentTouches, touch);
        m_usingTouch[finger.id] = false;
    }
    return true;
}

void TouchManagerSL::OnPhysicsStep() {
    // Owners are driven only if the count equals the one noted at the end of the last step. When
    // it goes from 1 to 2, that step is skipped and the next one drives both.
    if (NumberOfTouches() == m_lastCurrentTouches) DriveOwners();
    if (m_usingTouch.none()) EndAllTouches();
    m_lastCurrentTouches = NumberOfTouches();
}

void TouchManagerSL::DriveOwners() {
    // Walks by index because a handler may hand over or end touches while the loop runs.
    for (std::size_t i = 0; i < currentTouches.size(); ++i) {
        IInteractable* owner = currentTouches[i]->interactableSelected;
        const bool isHeld = owner && currentTouches[i]->isUsingTouch;
        // The lookup cannot return null, since this record itself matches the owner. An owner
        // whose touched object is gone is not called.
        if (isHeld && BVTouchInfo::GetCurrentInfo(owner)->interactableTransform) owner->OnTouchFixedUpdate();
    }
}

void TouchManagerSL::EndAllTouches() {
    while (!currentTouches.empty()) {
        // The copy keeps the record alive through the callback. It is then erased by value, as
        // OnTouchEnded may have changed what stands last.
        const TouchInfoPtr last = currentTouches.back();
        last->ForceTouchEnd();
        std::erase(currentTouches, last);
    }
}

}  // namespace SL::Managers
