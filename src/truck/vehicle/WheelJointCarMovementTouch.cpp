// Which touch the vehicle takes, and being carried by it.

#include "engine/core/Core.h"
#include "framework/constants/Layers.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;
using namespace SL::Interfaces::BVTouchInfo;
using PW::SoundManager;

namespace SL {
namespace {

/// A finger anywhere on the screen is this near.
constexpr float kAnywhere = 100.0f;
constexpr float kFastestRelease = 7.0f;
/// The finger must sink this far in one step for the lowering sound, which then rests.
constexpr float kLoweringDistance = 1.0f;
constexpr float kLoweringSoundRest = 1.0f;

bool IsSounding(const SMSoundPtr& sound) {
    return sound && sound->IsValid();
}

}  // namespace

// Tool work comes first, then digging, then lifting. The early return matters: DropToolTouch at
// the end would wipe the finger position that the tool is following.
void WheelJointCarMovement::ClaimTouches() {
    if (CurrentTouches().empty()) return;
    const TouchInfoPtr own = GetCurrentInfo(this);
    if (isUsingTool) {
        if (!isDigging && !HasToolTouch()) ClaimToolTouch(own);
        return;
    }
    if (!isPNJ) isDigging ? ClaimDiggingTouch(own) : ClaimLiftingTouch(own);
    DropToolTouch();
}

void WheelJointCarMovement::ClaimLiftingTouch(const TouchInfoPtr& own) {
    if (isLifted || liftedInfo || !groundedAfterDigging || !allowLifting) return;
    // The reach grows with the vehicle: a touchObjectDist of 2 at scale 1.5 accepts fingers up to
    // 3 away.
    const float reach = touchObjectDist * GetTransform().LocalScale().x;
    liftedInfo = own ? own : AssignTouchAccordingToDistance(this, GetTransform(), reach, false, false);
    if (!liftedInfo) return;
    // Set before OnTouchBegan, which calls BeginLift only when this flag is up.
    isLifted = true;
    OnTouchBegan();
}

void WheelJointCarMovement::ClaimDiggingTouch(const TouchInfoPtr& own) {
    if (digInfo) return;
    digInfo = own ? own : AssignTouchAccordingToDistance(this, GetTransform(), kAnywhere, false, true);
    if (digInfo) OnTouchBegan();
}

// The rock site hands its touches over itself.
void WheelJointCarMovement::ClaimToolTouch(const TouchInfoPtr& own) {
    // With a site running, a finger anywhere will do, except at the shovel's rock. With no site,
    // only a touch the vehicle already owns is taken.
    if (currentEvent ? currentEvent->isPelleteuseCasserRocher : !own) return;
    const TouchInfoPtr touch = own ? own : AssignTouchAccordingToDistance(this, GetTransform(), kAnywhere, false, true);
    if (!touch) return;
    toolInfo = touch;
    isTouchingTool = true;
    OnTouchBegan();
}

void WheelJointCarMovement::OnTouchBegan() {
    if (isPNJ) return;
    if (isUsingTool && currentEvent) {
        PayOutCable();
        isTouchingTool = true;
    } else if (isInteractable) {
        PlayPonctualAnimation("surprise");
        // Tool use without a running event gets the animation only, and must not start a lift or a
        // dig.
        if (isUsingTool) return;
        if (isLifted) BeginLift();
        if (isDigging) BeginDigTouch();
    }
}

void WheelJointCarMovement::OnTouchFixedUpdate() {
    if (isPNJ) return;
    const bool isSiteRunning = currentEvent && currentEvent->eventEnabled && !currentEvent->isFinished;
    if (isSiteRunning && HasToolTouch() && toolInfo->isUsingTouch) currentEvent->ToolTouch(toolInfo->touchPos);

    if (!isLifted || !liftedInfo) return;
    if (allowLifting && !isDigging) return Carry();
    // Reached when lifting is forbidden or digging begins while the truck is held: the touch is
    // ended instead of carrying on.
    if (const TouchInfoPtr own = GetCurrentInfo(this)) own->ForceTouchEnd();
}

// Each state is undone separately, since a lift, a dig and a tool may overlap. The site is told
// last, after the tool's finger position has been cleared.
void WheelJointCarMovement::OnTouchEnded() {
    if (isPNJ) return;
    if (isLifted) EndLift();
    if (isDigging) {
        carRigidbody2D->SetRotationFrozen(true);
        digInfo = nullptr;
    }
    if (isTouchingTool || isUsingTool) {
        isTouchingTool = false;
        DropToolTouch();
    }
    if (currentEvent) ReleaseTool();
}

void WheelJointCarMovement::BeginLift() {
    if (!IsSounding(m_liftingSound)) m_liftingSound = SoundManager::PlaySound(onStartLiftingSound);
    HoldWithSpring();
    bodyTransform->GetObject().SetLayer(Constants::Layers::PNJ);  // Which, unlike its own, the ground stops.
    // Drive keeps setting the rails on the ground, so joints left on would pull against the spring
    // that carries the truck.
    SetRailsEnabled(false);
}

void WheelJointCarMovement::Carry() {
    const Vec3 finger = liftedInfo->touchPos;
    // A zero position means there is no earlier one to compare with. From a height of 5, a finger
    // at 3.9 triggers the sound and one at 4 doesn't.
    if (m_lastLiftedPosition != Vec3(0.0f) && finger.y < m_lastLiftedPosition.y - kLoweringDistance)
        PlayLoweringSound();
    m_spring->SetTarget(finger);
    // Stored last, or the comparison above would measure the finger against itself.
    m_lastLiftedPosition = GetCurrentTouchPosition(this);
}

void WheelJointCarMovement::PlayLoweringSound() {
    // The order of the tests matters: while a sound is playing, the exchange isn't reached and the
    // permission isn't used up. Once used, it returns only after the rest below.
    if (IsSounding(m_liftingSound) || !std::exchange(m_allowDownLiftingSound, false)) return;
    m_liftingSound = SoundManager::PlayRandomSound(onLiftingGrumoDownSounds);
    After(kLoweringSoundRest, [this] { m_allowDownLiftingSound = true; });
}

// Undoes BeginLift step by step: spring, layer, then rails.
void WheelJointCarMovement::EndLift() {
    SoundManager::PlaySound(onEndLiftingSound);
    m_spring->SetEnabled(false);
    bodyTransform->GetObject().SetLayer(Constants::Layers::CarBody);
    SetRailsEnabled(true);
    // A quick swing must not fling the truck: a velocity of (6, 8), length 10, is cut to (4.2,
    // 5.6), length 7, with its direction kept.
    carRigidbody2D->SetVelocity(ClampLength(carRigidbody2D->Velocity(), kFastestRelease));
    isLifted = false;
    liftedInfo = nullptr;
}

void WheelJointCarMovement::HoldWithSpring() {
    m_spring->SetEnabled(true);
    // Starts from where the body already is, so it isn't yanked towards an old target before Carry
    // supplies the finger.
    m_spring->SetTarget(carRigidbody2D->Position());
}

void WheelJointCarMovement::SetRailsEnabled(bool areEnabled) {
    for (const WheelRig& wheel : wheelRigs) {
        if (wheel.railJoint) wheel.railJoint->SetEnabled(areEnabled);
    }
}

}  // namespace SL
