/*
 * Fades a hint arrow in and out to suit what the child and the truck are doing. OnUpdate works
 * down its cases each frame, and an earlier one wins: the first arrow, a block, touches not being
 * followed, the ending, then idle or busy. CountIdleTime and CountBusyTime each clear the other's
 * timer, so a short touch restarts the wait for the arrow but doesn't hide it.
 */
#include "menus/road/HelpMovementCanvas.h"

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/data/DataStonelay.h"
#include "framework/tween/Tween.h"
#include "menus/ending/EndGameAnimationController.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::HelpMovementCanvas);

namespace SL {
namespace {

// With a fade of 0.5 seconds the arrow is full after 1.3, well within the 3 seconds that idleTime
// gives it.
constexpr float kFirstArrowDelay = 0.8f;
constexpr float kSecondsShownAfterWork = 2.5f;

}  // namespace

void HelpMovementCanvas::Describe(Schema<HelpMovementCanvas>& schema) {
    schema.Field("goForwardImage", &HelpMovementCanvas::goForwardImage)
        .Field("idleTime", &HelpMovementCanvas::idleTime)
        .Field("alphaTarget", &HelpMovementCanvas::alphaTarget)
        .Field("alphaSpeed", &HelpMovementCanvas::alphaSpeed)
        .Field("scaleSpeed", &HelpMovementCanvas::scaleSpeed)
        .Field("scaleMultiplier", &HelpMovementCanvas::scaleMultiplier)
        .Field("touchTimeToDisappear", &HelpMovementCanvas::touchTimeToDisappear)
        .Field("endingController", &HelpMovementCanvas::endingController)
        .Action("BlockArrow", &HelpMovementCanvas::BlockArrow)
        .Action("ShowArrow", &HelpMovementCanvas::ShowArrow)
        .Action("ResetBlocking", &HelpMovementCanvas::ResetBlocking);
}

void HelpMovementCanvas::OnStart() {
    if (!goForwardImage) goForwardImage = &GetObject();
    m_group = &GetObject().GetOrAdd<CanvasGroup>();
    m_group->SetAlpha(0.0f);
    Fade(alphaTarget, kFirstArrowDelay);
    PW::Tween::LaunchScale(goForwardImage, scaleMultiplier, scaleSpeed).SetEase(Ease::InOutSine).SetPingPong();
}

void HelpMovementCanvas::Fade(float alpha, float delay, Callback<> onComplete) {
    PW::Tween::LaunchAlpha(m_group.Get(), alpha, alphaSpeed, std::move(onComplete))
        .SetDelay(delay)
        .SetEase(Ease::InOutSine);
}

void HelpMovementCanvas::BlockArrow(bool block) {
    // Clearing the mark makes a new block fade the arrow out once more, whatever an earlier block
    // did.
    m_blockArrowFadeDone = false;
    m_blockArrow = block;
}

void HelpMovementCanvas::ShowArrow() {
    if (m_blockArrow) return;
    m_blockArrowFadeDone = false;
    m_timer = idleTime;
}

void HelpMovementCanvas::ResetBlocking(bool value) {
    // The ending sets this flag too, and a late call with false must not undo that.
    if (!IsInEnding()) m_blockShowingArrowEntered = value;
}

bool HelpMovementCanvas::IsInEnding() const {
    return endingController && endingController->isInEnding;
}

void HelpMovementCanvas::OnUpdate() {
    const auto* touches = Managers::TouchManagerSL::Instance();
    if (!touches || !DataStonelay::Instance()) return;
    if (!endingController) endingController = EndGameAnimationController::OfCurrentTrip();
    // A block asked for during this time isn't lost: m_blockArrow stays set, and its fade follows
    // once the first arrow is over.
    if (m_isFirstArrow) return HoldFirstArrow();
    if (m_blockArrow) return HideWhileBlocked();

    const WheelJointCarMovement* truck = DataStonelay::GetCar();
    // Comes before the next return, so that the end of a work site is noticed even while touches
    // are not followed.
    if (truck) FollowWorkSite(static_cast<bool>(truck->currentEvent));
    if (m_blockShowingArrowEntered) return;
    if (IsInEnding()) {
        m_blockShowingArrowEntered = true;
        return Fade(0.0f);
    }

    const bool isFreeToDrive = truck && !m_lastInEvent;
    if (isFreeToDrive && (touches->NumberOfTouches() == 0 || m_exitedEvent)) {
        CountIdleTime();
    } else {
        CountBusyTime();
    }
}

void HelpMovementCanvas::HoldFirstArrow() {
    m_timer += Time::Delta();
    if (m_timer <= idleTime) return;
    m_isFirstArrow = false;
    m_timer = 0.0f;
}

void HelpMovementCanvas::HideWhileBlocked() {
    if (!std::exchange(m_blockArrowFadeDone, true)) Fade(0.0f);
}

void HelpMovementCanvas::FollowWorkSite(bool isInEvent) {
    if (m_lastInEvent && !isInEvent) {
        m_exitedEvent = true;
        // The full timer lets CountIdleTime show the arrow in this same frame, instead of after 3
        // more seconds.
        m_timer = idleTime;
    }
    m_lastInEvent = isInEvent;
}

void HelpMovementCanvas::CountIdleTime() {
    m_disTimer = 0.0f;
    m_timer += Time::Delta();
    if (m_timer <= idleTime) return;
    m_timer = 0.0f;
    // After a work site, touches count again at most 2.5 seconds from here, and then need one more
    // second to hide the arrow.
    After(kSecondsShownAfterWork, &HelpMovementCanvas::SetExitEventFalse);
    if (m_group && m_group->GetAlpha() < alphaTarget) {
        m_disappearMade = false;
        Fade(alphaTarget);
    }
}

void HelpMovementCanvas::CountBusyTime() {
    m_timer = 0.0f;
    if (m_disappearMade) return;
    m_disTimer += Time::Delta();
    if (m_disTimer <= touchTimeToDisappear) return;
    m_disTimer = 0.0f;
    // Keeps a long drive from starting the fade over every second; the next fade-in clears it.
    m_disappearMade = true;
    Fade(0.0f);
}

}  // namespace SL
