/*
 * Flashes two lights, blinks and grimaces on timers, and dives out of view and back when tapped.
 * OnEnable resets the pose and starts the lights, while OnUpdate drives the face from three
 * separate timers. A tap goes through DiveOff to ComeBack, which flies him in from the other side
 * or, if m_isEndingAnimation is set, leaves him away. Positions are computed from
 * startAnchorPosition rather than from where he happens to be, so a move that is cut short leaves
 * no drift.
 */
#include "ui/mascots/PopupPibboAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(PopupPibboAnimation);

namespace {

constexpr float kFlashTime = 0.33f;
constexpr Vec2 kDive{400.0f, -800.0f};
constexpr Vec2 kBlinkWaits{1.0f, 3.0f};
constexpr Vec2 kGrimaceWaits{1.0f, 5.0f};

}  // namespace

void PopupPibboAnimation::Describe(Schema<PopupPibboAnimation>& schema) {
    schema.Inherit<PopupBaseAnimation>()
        .Field("redLight", &PopupPibboAnimation::redLight)
        .Field("blueLight", &PopupPibboAnimation::blueLight)
        .Field("leftEye", &PopupPibboAnimation::leftEye)
        .Field("rightEye", &PopupPibboAnimation::rightEye)
        .Field("eyebrows", &PopupPibboAnimation::eyebrows)
        .Field("mouth", &PopupPibboAnimation::mouth)
        .Field("pibboButton", &PopupPibboAnimation::pibboButton)
        .Field("startAnchorPosition", &PopupPibboAnimation::startAnchorPosition)
        .Action("PlayPibboGoOutAnimation", &PopupPibboAnimation::PlayPibboGoOutAnimation);
}

void PopupPibboAnimation::Play() {
    Sway(Tweens::Fade(redLight, 0.0f, kFlashTime)).SetEase(Ease::InOutQuad);
    // Blue waits one flash time, so it starts to fade at 0.33 s, just as red ends its first fade.
    Sway(Tweens::Fade(blueLight, 0.0f, kFlashTime)).SetEase(Ease::InOutQuad).SetDelay(kFlashTime);
}

TweenHandle PopupPibboAnimation::PlayPibboGoodAnswerAnimation() {
    return Keep(Tweens::AnchoredPunch(Rect(), startAnchorPosition + Vec2(20.0f, 50.0f), 0.8f, {.vibrato = 1}));
}

void PopupPibboAnimation::PlayPibboGoOutAnimation() {
    // Set before DiveOff, so that a dive already under way also finds it in ComeBack, even if
    // BeginReaction turns this one down.
    m_isEndingAnimation = true;
    DiveOff();
}

void PopupPibboAnimation::OnWake() {
    UiTools::Listen(pibboButton, {this, &PopupPibboAnimation::DiveOff});
}

void PopupPibboAnimation::OnEnable() {
    ResetAnimation();
    Play();
}

void PopupPibboAnimation::OnUpdate() {
    if (m_blinking.Tick(Time::Delta(), kBlinkWaits)) {
        Blink(leftEye);
        Blink(rightEye);
    }
    if (m_frowning.Tick(Time::Delta(), kGrimaceWaits)) Twitch(Tweens::ScaleY(eyebrows, 0.65f, 0.2f));
    if (m_talking.Tick(Time::Delta(), kGrimaceWaits)) Twitch(Tweens::ScaleY(mouth, 0.33f, 0.33f));
}

void PopupPibboAnimation::TakeRestPose() {
    m_isEndingAnimation = false;
    for (Image* light : {redLight, blueLight}) {
        if (light) light->SetColor(kWhite.WithAlpha(0.66f));
    }
    Rect().SetAnchoredPosition(startAnchorPosition);
    GetTransform().SetLocalAngle(0.0f);
    if (eyebrows) eyebrows->SetLocalScale({1.0f, 0.25f, 1.0f});
    for (Transform* part : {mouth, leftEye, rightEye}) UiTools::SetScale(part, 1.0f);
}

UiRect& PopupPibboAnimation::Rect() const {
    return GetObject().GetOrAdd<UiRect>();
}

void PopupPibboAnimation::DiveOff() {
    if (!BeginReaction()) return;
    // Twenty loops of 0.1 s shake him for 2 s, nearly the whole trip of 0.1 + 1 + 1 s.
    Keep(Tweens::LocalRotateZ(GetTransform(), 3.0f, 0.1f)).SetEase(Ease::InOutQuad).SetLoops(20, Loop::Yoyo);
    Keep(Tweens::AnchoredMove(Rect(), startAnchorPosition + kDive, 1.0f))
        .SetDelay(0.1f)
        .SetEase(Ease::InBack, 1.4f)
        .OnComplete({this, &PopupPibboAnimation::ComeBack});
}

void PopupPibboAnimation::ComeBack() {
    // Reading the flag also clears it. The early return skips EndOfReaction and leaves him at the
    // far end of the dive.
    if (std::exchange(m_isEndingAnimation, false)) return;
    // Jumps to the opposite side of the start: from the default (-69.89, 34.412) he leaves to
    // (330.11, -765.588) and comes back in from (-469.89, 834.412).
    Rect().SetAnchoredPosition(startAnchorPosition - kDive);
    Keep(Tweens::AnchoredMove(Rect(), startAnchorPosition, 1.0f))
        .SetEase(Ease::OutBack, 1.0f)
        .OnComplete(EndOfReaction());
}
