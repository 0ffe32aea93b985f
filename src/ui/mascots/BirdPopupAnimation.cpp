/*
 * Drives a bird through a loop of flying in, landing and, when tapped, flying off and in again.
 * FlyIn resets the motion through the base class and starts the flapping; Land, run at the end of
 * the flight, opens the bubble and allows taps; FlyOff ends by calling FlyIn.
 */
#include "ui/mascots/BirdPopupAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(BirdPopupAnimation);

namespace {

const Vec3 kFarAway(-300.0f, 1900.0f, 0.0f);

}  // namespace

void BirdPopupAnimation::Describe(Schema<BirdPopupAnimation>& schema) {
    schema.Inherit<PopupBaseAnimation>()
        .Field("targetPosition", &BirdPopupAnimation::targetPosition)
        .Field("birdButton", &BirdPopupAnimation::birdButton)
        .Field("birdParent", &BirdPopupAnimation::birdParent)
        .Field("birdBody", &BirdPopupAnimation::birdBody)
        .Field("rightWing", &BirdPopupAnimation::rightWing)
        .Field("leftWing", &BirdPopupAnimation::leftWing)
        .Field("talkingBox", &BirdPopupAnimation::talkingBox)
        .Field("heart", &BirdPopupAnimation::heart)
        .Field("startAnchoredPos", &BirdPopupAnimation::m_startAnchoredPos);
}

void BirdPopupAnimation::Play() {
    // Activating the object leads to FlyIn through OnEnable, so that case does not call it here.
    IsRunning() ? FlyIn() : GetObject().SetActive(true);
}

void BirdPopupAnimation::OnWake() {
    UiTools::Listen(birdButton, {this, &BirdPopupAnimation::FlyOff});
}

void BirdPopupAnimation::TakeRestPose() {
    m_animationFinished = false;
    if (birdBody) birdBody->SetLocalPosition(Vec3(0.0f));
    for (Transform* wing : {leftWing, rightWing}) UiTools::SetAngle(wing, -50.0f);
    for (Transform* part : {talkingBox, heart}) UiTools::SetScale(part, 0.0f);
    if (birdParent) birdParent->SetAnchoredPosition(m_startAnchoredPos);
}

void BirdPopupAnimation::FlyIn() {
    ResetAnimation();
    Sway(Tweens::LocalMoveY(birdBody, 7.5f, 0.66f));
    Sway(Tweens::LocalRotateZ(birdBody, 0.0f, 0.66f));
    Sway(Tweens::LocalRotateZ(leftWing, 16.0f, 0.33f)).SetDelay(0.01f);
    Sway(Tweens::LocalRotateZ(rightWing, 30.0f, 0.33f));
    // Without a target the bird flaps on the spot, does not land, and ignores taps.
    if (!targetPosition) return;
    Keep(Tweens::AnchoredMove(birdParent, targetPosition->AnchoredPosition(), 1.5f))
        .SetDelay(0.5f)
        .SetEase(Ease::OutSine)
        .OnComplete({this, &BirdPopupAnimation::Land});
}

void BirdPopupAnimation::Land() {
    Keep(Tweens::Scale(talkingBox, 1.0f, 0.33f)).SetDelay(0.1f).SetEase(Ease::OutSine);
    Keep(Tweens::Scale(heart, 1.0f, 0.33f)).SetDelay(0.25f).SetEase(Ease::OutSine);
    // Starts just after the heart has grown, at 0.25 + 0.33 = 0.58 seconds; earlier, both tweens
    // would be setting its scale.
    Sway(Tweens::Scale(heart, 0.9f, 0.5f)).SetDelay(0.581f);
    m_animationFinished = true;
}

void BirdPopupAnimation::FlyOff() {
    // The order matters: BeginReaction marks the reaction as begun, so it must not be reached
    // before the landing. ResetAnimation clears the mark when FlyIn starts again.
    if (!m_animationFinished || !BeginReaction()) return;
    Keep(Tweens::Move(birdParent->GetTransform(), kFarAway, 0.9f))
        .SetEase(Ease::InOutSine)
        .OnComplete({this, &BirdPopupAnimation::FlyIn});
}
