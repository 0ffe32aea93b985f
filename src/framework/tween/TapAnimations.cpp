/*
 * Two ways to keep taps from restarting an animation. TweenAnimationsPlayer closes its gate for a
 * fixed time, and reports itself untouchable meanwhile. The one-at-a-time targets still receive
 * taps while playing but ignore them, and reopen when the tween returned by Animate completes.
 */
#include "framework/tween/TapAnimations.h"

#include "engine/core/Core.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(TweenAnimationsPlayer);
ENGINE_TYPE(PlayTweenAnimationOnTouch);
ENGINE_TYPE(PlayFastAnimationOnClicked);

void TweenAnimationsPlayer::Describe(Schema<TweenAnimationsPlayer>& schema) {
    schema.Field("animations", &TweenAnimationsPlayer::animations)
        .Field("allowAfterTime", &TweenAnimationsPlayer::allowAfterTime)
        .Field("allowOnTap", &TweenAnimationsPlayer::allowOnTap)
        .Field("allowPassThroughLongTouch", &TweenAnimationsPlayer::allowPassThroughLongTouch)
        .Field("resetTime", &TweenAnimationsPlayer::resetTime)
        .Field("playSound", &TweenAnimationsPlayer::playSound)
        .Field("sound", &TweenAnimationsPlayer::sound)
        .Action("Play", &TweenAnimationsPlayer::Play)
        .Action("Allow", &TweenAnimationsPlayer::Allow)
        .Action("SetAllowTouch", &TweenAnimationsPlayer::SetAllowTouch);
}

void TweenAnimationsPlayer::Play() {
    // Tests and closes the gate in one step. With resetTime at 2, a call at 1.5 seconds is ignored
    // and one after 2 seconds plays, however long the animations last. Without allowAfterTime, the
    // gate stays closed until Allow is called.
    if (!std::exchange(m_allow, false)) return;
    for (TweenAnimation* animation : animations) {
        if (animation) animation->CreateTween().Play();
    }
    if (allowAfterTime) After(resetTime, &TweenAnimationsPlayer::Allow);
    if (playSound) sound.Play();
}

bool TweenAnimationsPlayer::OnTapOnObject(Vec3) {
    Play();
    // The answer does not depend on whether Play did anything.
    return allowPassThroughLongTouch;
}

void OneAtATimeTapAnimation::Describe(Schema<OneAtATimeTapAnimation>& schema) {
    schema.Action("SetAllowTouch", &OneAtATimeTapAnimation::SetAllowTouch);
}

bool OneAtATimeTapAnimation::OnTapOnObject(Vec3) {
    // An empty handle from Animate leaves m_allow true, so a target with nothing to play is not
    // locked waiting for a completion that never comes.
    if (m_allow) m_allow = !Animate().OnComplete({this, &OneAtATimeTapAnimation::OnAnimCompleted});
    return true;
}

void PlayTweenAnimationOnTouch::OnStart() {
    m_anim = Get<TweenAnimation>();
}

TweenHandle PlayTweenAnimationOnTouch::Animate() {
    if (!m_anim) return {};
    // The tween is made afresh for each tap and played here, so it must not start by itself, and
    // it is discarded when it ends.
    m_anim->autoPlay = false;
    m_anim->autoKill = true;
    return m_anim->CreateTween().Play();
}

void PlayFastAnimationOnClicked::Describe(Schema<PlayFastAnimationOnClicked>& schema) {
    schema.Inherit<OneAtATimeTapAnimation>()
        .Field("animationType", &PlayFastAnimationOnClicked::animationType)
        .Field("time", &PlayFastAnimationOnClicked::time);
}

TweenHandle PlayFastAnimationOnClicked::Animate() {
    if (animationType != Animation::rotation) return {};
    // From 30 degrees the target is 390. Turn::Literal keeps the full turn; by the shortest way,
    // 390 is the same as 30 and nothing would move.
    const Vec3 angles = GetTransform().Euler() + Vec3(0, 0, 360);
    return Tweens::Rotate(GetTransform(), angles, time, Turn::Literal).SetEase(Ease::InOutSine);
}
