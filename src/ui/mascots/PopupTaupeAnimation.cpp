/*
 * Plays a climb in stages, then sways the hand with the message, and blinks on a timer of its own.
 * Play, Wave and Duck form a cycle: the climb ends in Wave, a tap runs Duck, and the end of Duck
 * calls Play again. m_sequence holds the climb alone, which lets Play and Duck refuse to cut into
 * it. Heights are measured from m_startY, so OnWake saves it before the rest pose lowers the mole.
 */
#include "ui/mascots/PopupTaupeAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(PopupTaupeAnimation);

namespace {

constexpr float kHidingDepth = 60.0f;
constexpr float kHopHeight = 12.0f;
constexpr Vec2 kBlinkWaits{0.5f, 2.0f};

}  // namespace

void PopupTaupeAnimation::Describe(Schema<PopupTaupeAnimation>& schema) {
    schema.Inherit<PopupBaseAnimation>()
        .Field("taupe", &PopupTaupeAnimation::taupe)
        .Field("taupeButton", &PopupTaupeAnimation::taupeButton)
        .Field("leftGoingUpHand", &PopupTaupeAnimation::leftGoingUpHand)
        .Field("rightGoingUpHand", &PopupTaupeAnimation::rightGoingUpHand)
        .Field("leftHandHoldingMessage", &PopupTaupeAnimation::leftHandHoldingMessage)
        .Field("leftEye", &PopupTaupeAnimation::leftEye)
        .Field("rightEye", &PopupTaupeAnimation::rightEye);
}

void PopupTaupeAnimation::Play() {
    if (m_sequence.IsPlaying()) return;
    ResetAnimation();
    // The left hand starts at 0.25 s, before the right one is done at 0.33 s. After the pause the
    // body rises from 0.73 to 1.23 s, and by 1.63 s the left hand has been swapped for the one
    // with the message.
    m_sequence = Keep(Tweens::Sequence(this))
                     .Append(Tweens::Scale(rightGoingUpHand, 1.0f, 0.33f).SetEase(Ease::OutBack))
                     .Insert(0.25f, Tweens::Scale(leftGoingUpHand, 1.0f, 0.33f).SetEase(Ease::OutBack))
                     .AppendInterval(0.15f)
                     .Append(Tweens::LocalMoveY(taupe, m_startY, 0.5f).SetEase(Ease::OutBack))
                     .Append(Tweens::Scale(leftGoingUpHand, 0.0f, 0.15f).SetEase(Ease::InOutSine))
                     .Append(Tweens::Scale(leftHandHoldingMessage, 1.0f, 0.25f).SetEase(Ease::InOutSine))
                     .OnComplete({this, &PopupTaupeAnimation::Wave});
}

void PopupTaupeAnimation::OnWake() {
    if (taupe) m_startY = taupe->LocalPosition().y;
    UiTools::Listen(taupeButton, {this, &PopupTaupeAnimation::Duck});
    TakeRestPose();
}

void PopupTaupeAnimation::OnUpdate() {
    if (!m_blinking.Tick(Time::Delta(), kBlinkWaits)) return;
    Blink(leftEye);
    Blink(rightEye);
}

void PopupTaupeAnimation::TakeRestPose() {
    // Before OnWake m_startY is still 0, and the mole would be put at -60 whatever its place in
    // the scene.
    if (!HasWoken()) return;
    if (taupe) taupe->SetLocalPosition(WithY(taupe->LocalPosition(), m_startY - kHidingDepth));
    for (Transform* hand : {leftGoingUpHand, rightGoingUpHand, leftHandHoldingMessage}) UiTools::SetScale(hand, 0.0f);
    for (Transform* eye : {leftEye, rightEye}) UiTools::SetScale(eye, 1.0f);
    UiTools::SetAngle(leftHandHoldingMessage, -6.0f);
}

void PopupTaupeAnimation::Wave() {
    Sway(Tweens::LocalRotateZ(leftHandHoldingMessage, 18.0f, 2.0f));
}

void PopupTaupeAnimation::Duck() {
    if (m_sequence.IsPlaying() || !BeginReaction()) return;
    // The hop peaks 12 above the start height at 0.65 s, and the appended drop ends 60 below it at
    // 0.9 s. This sequence is not stored in m_sequence, so the Play at its end is not refused.
    Keep(Tweens::Sequence(this))
        .Insert(0.0f, Tweens::Scale(leftHandHoldingMessage, 0.0f, 0.33f))
        .Insert(0.25f, Tweens::Scale(rightGoingUpHand, 0.0f, 0.33f))
        .Insert(0.4f, Tweens::LocalMoveY(taupe, m_startY + kHopHeight, 0.25f).SetEase(Ease::InSine))
        .Append(Tweens::LocalMoveY(taupe, m_startY - kHidingDepth, 0.25f))
        .OnComplete({this, &PopupTaupeAnimation::Play});
}
