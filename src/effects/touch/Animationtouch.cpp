/*
 * Runs a roadside prop: a timer in OnUpdate starts its idle animation, and a touch or its arrival
 * in the middle of the screen starts the touch animation. While the latter plays, m_isAnimBlocked
 * keeps out both idles and further launches. A touch also takes the drive away from the truck, and
 * m_isHoldingTruck remembers that this prop did so. The hold ends with whichever comes first: the
 * end or loss of the touch, the end of the animation if so configured, or the prop being disabled.
 */
#include "effects/touch/Animationtouch.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ComponentUtility.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/DesactivateInteractableOnScreenLimits.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using namespace PW::Functions;

ENGINE_TYPE(SL::Animationtouch);

namespace SL {

void Animationtouch::Describe(Schema<Animationtouch>& schema) {
    schema.Field("skeleton", &Animationtouch::skeleton)
        .Field("idleAnimationName", &Animationtouch::idleAnimationName, &IsAnimationOf<&Animationtouch::skeleton>)
        .Field("idleAnimationSound", &Animationtouch::idleAnimationSound)
        .Field("idleLooping", &Animationtouch::idleLooping)
        .Field("skipIdleAnimToSecond", &Animationtouch::skipIdleAnimToSecond)
        .Field("idleAnimFrequencyMin", &Animationtouch::idleAnimFrequencyMin)
        .Field("idleAnimFrequencyMax", &Animationtouch::idleAnimFrequencyMax)
        .Field("touchAnimationName", &Animationtouch::touchAnimationName, &IsAnimationOf<&Animationtouch::skeleton>)
        .Field("touchAnimationSound", &Animationtouch::touchAnimationSound)
        .Field("touchLooping", &Animationtouch::touchLooping)
        .Field("skipTouchAnimToSecond", &Animationtouch::skipTouchAnimToSecond)
        .Field("destroyAfterTouch", &Animationtouch::destroyAfterTouch)
        .Field("allowCarMovementTrueOnAnimationFinished", &Animationtouch::allowCarMovementTrueOnAnimationFinished)
        .Field("touchRunAtScreen", &Animationtouch::touchRunAtScreen)
        .Field("touchRunAtScreenCrop", &Animationtouch::touchRunAtScreenCrop)
        .Field("moveAtTouch", &Animationtouch::moveAtTouch)
        .Field("moveTime", &Animationtouch::moveTime)
        .Field("isInteractable", &Animationtouch::isInteractable)
        .Action("LaunchTouchAnim", &Animationtouch::LaunchTouchAnim);
}

void Animationtouch::OnStart() {
    m_collider = Get<Collider>();
    // As a trigger it reports contacts without blocking the truck's way.
    if (m_collider) m_collider->SetTrigger(true);
    // Stays null unless moveAtTouch is set, and LaunchTouchAnim takes that as the sign not to
    // move.
    if (moveAtTouch) m_moveTransform = GetTransform().Find("moveTransform");
    if (!skeleton) skeleton = GetInChildren<SkeletonAnimation>();
    if (skeleton) return;
    Log::Error("No Skeleton data found for animationtouch");
    Destroy();
}

void Animationtouch::OnDisable() {
    // Gone with its block, or its touch went elsewhere: the truck must not keep the drive of that moment for good.
    ReleaseTruck();
}

/// A truck that may not drive anyway, such as one on show in a minigame, is not this touch's to hold or let go.
void Animationtouch::HoldTruck() {
    const WheelJointCarMovement* car = Managers::DataStonelay::GetCar();
    // If another prop already holds the truck, the drive is off and this one takes no hold, so
    // only the first gives it back.
    if (!car || !car->carMove || !car->carMove->allowCarMovement) return;
    car->carMove->allowCarMovement = false;
    m_isHoldingTruck = true;
}

/// A work site and the end of the trip keep their own hold on it.
void Animationtouch::ReleaseTruck() {
    // Clears the flag as it tests it. Several paths lead here for one touch, and only the first
    // may act, or a later one could undo a hold that someone else has taken since.
    if (!std::exchange(m_isHoldingTruck, false)) return;
    const WheelJointCarMovement* car = Managers::DataStonelay::GetCar();
    if (car && car->carMove) car->carMove->allowCarMovement = !car->carMove->isInEnding && !car->currentEvent;
}

void Animationtouch::OnUpdate() {
    // The touch layer drops a touch without ending it when it stops listening, as when a panel opens.
    if (m_isHoldingTruck && !Interfaces::BVTouchInfo::GetCurrentInfo(this)) ReleaseTruck();
    // Comes after the release above, so that a lost skeleton cannot keep the truck held.
    if (!skeleton) return;
    m_idleAnimTimer -= Time::Delta();
    // The timer starts at 0, so the first idle comes with the first frame that takes any time.
    if (m_idleAnimTimer < 0.0f) {
        if (!m_isAnimBlocked) PlayIdle();
        // Restarts even when the idle was blocked: an idle that falls due during the touch
        // animation is skipped, not saved up.
        m_idleAnimTimer = Random::Range(idleAnimFrequencyMin, idleAnimFrequencyMax);
    }
    if (touchRunAtScreen) WatchScreenMiddle();
}

void Animationtouch::PlayIdle() {
    if (!idleAnimationName.empty())
        skeleton->Play(idleAnimationName, {.loop = idleLooping, .from = skipIdleAnimToSecond});
    // The first idle is silent. The exchange stands first in the condition so that the flag is
    // cleared even when no sound is set.
    if (std::exchange(m_isFirstIdle, false) || idleAnimationSound.empty()) return;
    if (m_collider && ScreenInfo::IsInsideScreen(*m_collider)) PW::SoundManager::PlaySound(idleAnimationSound);
}

void Animationtouch::WatchScreenMiddle() {
    const float x = ScreenInfo::GetXScreenPositionInPorcentage(GetTransform());
    // With a crop of 20, the middle runs from 20 to 80 percent, both ends excluded.
    const bool isInMiddle = x > touchRunAtScreenCrop && x < 100.0f - touchRunAtScreenCrop;
    if (isInMiddle && !m_autoAnimLaunched) LaunchTouchAnim();
    // Remembers the side of the border, so the launch happens on entry and not each frame. An
    // entry while the animation is blocked counts as used, and the prop must leave and return to
    // try again.
    m_autoAnimLaunched = isInMiddle;
}

void Animationtouch::OnTouchBegan() {
    if (!isInteractable) return;
    auto* limits = ComponentUtility::GetComponentInAll<DesactivateInteractableOnScreenLimits>(*this);
    // The limits are optional; a touch outside their scope neither holds the truck nor starts the
    // animation.
    if (limits && limits->IsOutsideScope(Interfaces::BVTouchInfo::GetCurrentTouchPosition(this))) return;
    HoldTruck();
    LaunchTouchAnim();
}

void Animationtouch::OnTouchEnded() {
    ReleaseTruck();
}

void Animationtouch::LaunchTouchAnim() {
    if (m_isAnimBlocked || !skeleton) return;
    PlayOptions options{.loop = touchLooping, .from = skipTouchAnimToSecond};
    // A looping animation has no completion to report, so the block stays on and neither idles nor
    // launches follow.
    if (!touchLooping) options.onComplete = {this, &Animationtouch::OnTouchAnimationComplete};
    // If Play reports failure the prop stays unblocked, and the idles go on.
    m_isAnimBlocked = skeleton->Play(touchAnimationName, std::move(options));

    if (!touchAnimationSound.empty()) PW::SoundManager::PlaySound(touchAnimationSound);
    // The target position is read once, here, because the child travels along with the object
    // while it moves.
    if (m_moveTransform) PW::Tween::Launch(Tweens::Move(GetTransform(), m_moveTransform->Position(), moveTime));
}

void Animationtouch::OnTouchAnimationComplete() {
    OnAnimationFinishedAction();
    // Comes last, as it takes the whole object with it, not just this component.
    if (destroyAfterTouch) GetObject().Destroy();
}

void Animationtouch::OnAnimationFinishedAction() {
    m_isAnimBlocked = false;
    // This method is public, so it checks that the touch animation really is the current one
    // before it lets the truck go. The block is lifted in either case.
    const bool hasPerformed = skeleton && skeleton->CurrentAnimation() == touchAnimationName;
    if (!allowCarMovementTrueOnAnimationFinished || !hasPerformed || !Managers::DataStonelay::GetCar()) return;
    Log::Info("NotImplemented", "Chech how to get car if ti doesnt exist");
    ReleaseTruck();
}

}  // namespace SL
