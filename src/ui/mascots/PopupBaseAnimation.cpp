/*
 * Collects the tweens of a popup character in one bag, so that a reset can stop them together.
 * Subclasses pass tweens through Keep, Sway or Twitch and can supply the pose that ResetAnimation
 * returns to.
 */
#include "ui/mascots/PopupBaseAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void PopupBaseAnimation::Describe(Schema<PopupBaseAnimation>& schema) {
    schema.Action("Play", &PopupBaseAnimation::Play)
        .Action("PlayAfterTime", &PopupBaseAnimation::PlayAfterTime)
        .Action("ResetAnimation", &PopupBaseAnimation::ResetAnimation);
}

void PopupBaseAnimation::ResetAnimation() {
    // Stopped first, as a running tween would move the parts out of the rest pose again.
    m_tweens.KillAll();
    m_isReacting = false;
    TakeRestPose();
}

void PopupBaseAnimation::Hide() {
    CancelCalls();
    GetObject().SetActive(false);
}

void PopupBaseAnimation::OnDisable() {
    CancelCalls();
    ResetAnimation();
}

TweenHandle PopupBaseAnimation::Sway(const TweenHandle& tween) {
    return Keep(tween.SetEase(Ease::InOutSine).SetPingPong());
}

TweenHandle PopupBaseAnimation::Twitch(const TweenHandle& tween) {
    return Keep(tween.SetEase(Ease::InOutSine).SetPingPong(1));
}

void PopupBaseAnimation::Blink(Transform* eye) {
    Twitch(Tweens::ScaleY(eye, 0.1f, 0.1f)).SetEase(Ease::Linear);
}
