/*
 * Plays a finger gesture after idle time, as a small state machine. OnUpdate adds to m_timer while
 * updating is set and no run is on; at timeToShowTutorial it begins a click or a slide. A click is
 * left to tweens and goes on until it is stopped, whereas UpdateSlide moves a slide frame by frame
 * and, on arrival, sets the timer for the next run. Both kinds of slide share m_alpha, which
 * ApplyAlpha hands to the finger, the extra renderers and the trail.
 */
#include "ui/hints/TutorialControllerBase.h"

#include "effects/motion/FollowBezierCurve.h"
#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(TutorialControllerBase);

namespace {

using Hint = TutorialControllerBase;

constexpr float kFadeOutSpeed = 3.25f;  ///< Alpha per second.
constexpr float kNearlyOpaque = 0.95f;
constexpr float kArrivalDistance = 0.3f;

// Shares of the curve.
constexpr float kCurveFadeStart = 0.7f;
constexpr float kCurveFadeEnd = 0.9f;
// Lies beyond kCurveFadeEnd, so the finger has faded out by the time the run counts as arrived.
constexpr float kCurveArrival = 0.95f;

constexpr float kClickBeat = 0.5f;
constexpr float kClickFadeOutTime = 0.25f;
constexpr float kPressedScale = 0.85f;
constexpr float kBobDepth = 0.45f;

TweenHandle Beating(const TweenHandle& tween) {
    return tween.SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

}  // namespace

void TutorialControllerBase::Describe(Schema<TutorialControllerBase>& schema) {
    schema.Field("tutorialType", &Hint::tutorialType)
        .Field("useSpriteRenderer", &Hint::useSpriteRenderer)
        .Field("fingerRenderer", &Hint::fingerRenderer)
        .Field("fingerVectorRenderer", &Hint::fingerVectorRenderer)
        .Field("extraRenderers", &Hint::extraRenderers)
        .Field("trailRenderer", &Hint::trailRenderer)
        .Field("trailSetEndColorSameAsStartColor", &Hint::trailSetEndColorSameAsStartColor)
        .Field("showAtStart", &Hint::showAtStart)
        .Field("timeToShowTutorial", &Hint::timeToShowTutorial)
        .Field("waitTimeToResetPos", &Hint::waitTimeToResetPos)
        .Field("smoothTime", &Hint::smoothTime)
        .Field("sumAlphaMultiplier", &Hint::sumAlphaMultiplier)
        .Field("minMaxDistForAlphaColor", &Hint::minMaxDistForAlphaColor)
        .Field("useCustomZ", &Hint::useCustomZ)
        .Field("zValue", &Hint::zValue)
        .Field("bezierFollower", &Hint::bezierFollower)
        .Field("clickParticles", &Hint::clickParticles)
        .Field("clickTweenScaleTransform", &Hint::clickTweenScaleTransform)
        .Field("clickTweenMoveTransform", &Hint::clickTweenMoveTransform)
        .Field("fromPos", &Hint::fromPos)
        .Field("toPos", &Hint::toPos)
        .Action("StopTutorial", &Hint::StopTutorial)
        .Action("SetFromAndToPositions", kListAction<&Hint::SetFromAndToPositions>)
        .Action("SetClickPosition", &Hint::SetClickPosition);
    schema.Action(
        "StartTutorial", +[](Hint& hint) { hint.StartTutorial(); });
    schema.Action(
        "StartTutorialIn", +[](Hint& hint, float delay) { hint.StartTutorial(true, delay); });
}

void TutorialControllerBase::OnStart() {
    if (!Finger()) {
        Log::Error("The hint {} has no finger", Name());
        return SetEnabled(false);
    }
    updating = showAtStart;
    // With the defaults the timer starts at 3 - 0.5 = 2.5, so a hint shown at start comes after
    // half a second, not after three.
    if (showAtStart) m_timer = timeToShowTutorial - waitTimeToResetPos;

    if (!bezierFollower) bezierFollower = GetInChildren<FollowBezierCurveBase>(Inactive::Include);
    if (trailRenderer) m_trailEndColorStartAlpha = trailRenderer->endColor.a;
    if (clickParticles) clickParticles->Stop();
    // Needs the finger check above, since Pulsing may return the finger's own transform.
    // BeginClick and EndClick go back to this scale.
    m_startScale = Pulsing().LocalScale();
    Finger()->SetAlpha(0.0f);
}

void TutorialControllerBase::OnUpdate() {
    if (!Finger()) return;
    const bool isWaiting = updating && !m_movingTutorial;
    if (isWaiting) m_timer += Time::Delta();
    if (isWaiting && m_timer >= timeToShowTutorial) {
        tutorialType == TutorialType::click ? BeginClick() : BeginSlide();
        // For a click this stays set until StartTutorial, so the timer rests and the beat is not
        // begun again.
        m_movingTutorial = true;
        m_reseted = false;
        m_timer = 0.0f;
    }
    if (tutorialType != TutorialType::click) UpdateSlide();
}

// Clearing m_movingTutorial lets the timer count again even in the middle of a run. With forceNow
// and a delay of 1 the timer starts at 3 - 1 = 2 and reaches the default threshold one second
// later.
void TutorialControllerBase::StartTutorial(bool forceNow, float delay) {
    m_movingTutorial = false;
    updating = true;
    m_timer = forceNow ? timeToShowTutorial - delay : 0.0f;
}

// A slide is not halted here: it keeps moving while UpdateSlide, seeing updating false, fades it.
void TutorialControllerBase::StopTutorial() {
    updating = false;
    if (tutorialType == TutorialType::click && Finger()) EndClick();
}

// A finger sliding to a point reads toPos each frame and so turns to a new goal at once; a click
// stays where BeginClick put it until the next run.
void TutorialControllerBase::SetFromAndToPositions(Vec3 from, Vec3 to) {
    fromPos = useCustomZ ? WithZ(from, zValue) : from;
    toPos = useCustomZ ? WithZ(to, zValue) : to;
}

Transform& TutorialControllerBase::Pulsing() const {
    return clickTweenScaleTransform ? *clickTweenScaleTransform : Finger()->GetTransform();
}

void TutorialControllerBase::BeginClick() {
    // The old fade has to go first: if it came from EndClick, its completion would stop the pulse
    // started below.
    m_fadeTweener.Kill();
    m_scaleTweener.Kill();
    Pulsing().SetPosition(fromPos);
    Pulsing().SetLocalScale(m_startScale);
    m_scaleTweener = Beating(Tweens::Scale(Pulsing(), m_startScale * kPressedScale, kClickBeat));
    m_fadeTweener = Tweens::Fade(Finger(), 1.0f, kClickBeat).SetEase(Ease::InOutSine);

    m_bobTweener.Kill();
    if (clickTweenMoveTransform) {
        clickTweenMoveTransform->SetLocalPosition({0.0f, -kBobDepth, 0.0f});
        m_bobTweener = Beating(Tweens::LocalMoveY(clickTweenMoveTransform, 0.0f, kClickBeat));
    }
    if (clickParticles) {
        clickParticles->GetTransform().SetPosition(fromPos);
        clickParticles->Play();
    }
}

// The pulse runs on during the fade, and the scale is restored when the finger is invisible, so no
// jump is seen.
void TutorialControllerBase::EndClick() {
    const auto stopPulse = [this] {
        if (!m_scaleTweener) return;
        m_scaleTweener.Kill();
        Pulsing().SetLocalScale(m_startScale);
    };
    m_fadeTweener.Kill();
    m_fadeTweener =
        Tweens::Fade(Finger(), 0.0f, kClickFadeOutTime).SetEase(Ease::InOutSine).OnComplete({this, stopPulse});
    m_bobTweener.Kill();
    if (clickParticles) clickParticles->Stop();
}

void TutorialControllerBase::BeginSlide() {
    m_alpha = 0.0f;
    SetActive(fingerRenderer, true);
    SetActive(fingerVectorRenderer, true);
    SetActive(trailRenderer, true);
    if (tutorialType == TutorialType::move) {
        Finger()->GetTransform().SetPosition(fromPos);
    } else if (bezierFollower) {
        bezierFollower->position = 0.0f;
        Start(ClearTrailLaterCR());
    }
    // Comes after the finger is moved to fromPos; cleared earlier, the trail would show the jump
    // back.
    ClearTrail();
}

void TutorialControllerBase::UpdateSlide() {
    if (!updating && m_alpha > 0.0f) {
        FadeOut();
        // While a stopped slide still moves, it gains a little alpha below, and the next fade can
        // bring that back to zero; m_reseted keeps the trail from being cleared again each time.
        // FadeOut clamps to exactly 0, which the comparison relies on.
        if (m_alpha == 0.0f && !std::exchange(m_reseted, true)) ClearTrail();
    }
    ApplyAlpha();

    if (m_movingTutorial) {
        m_alpha = m_alpha < kNearlyOpaque ? m_alpha + sumAlphaMultiplier * Time::Delta() : 1.0f;
        if (tutorialType == TutorialType::move ? SlideToPoint() : SlideAlongCurve()) {
            m_movingTutorial = false;
            m_timer = timeToShowTutorial - waitTimeToResetPos;
        }
    } else if (updating) {
        FadeOut();
    }
}

bool TutorialControllerBase::SlideToPoint() {
    Transform& finger = Finger()->GetTransform();
    finger.SetPosition(SmoothDamp(finger.Position(), toPos, m_speed, smoothTime, Time::Delta()));
    const float distance = glm::distance(finger.Position2D(), Vec2(toPos));
    // Caps the alpha by the distance left: with limits of 0.5 and 5, a distance of 2.75 gives
    // (2.75 - 0.5) / 4.5 = 0.5.
    m_alpha = std::min(m_alpha, InverseLerp(minMaxDistForAlphaColor.x, minMaxDistForAlphaColor.y, distance));
    return distance <= kArrivalDistance;
}

bool TutorialControllerBase::SlideAlongCurve() {
    if (!bezierFollower) return true;
    float& position = bezierFollower->position;
    position = SmoothDamp(position, 1.0f, m_bezierVelocity, smoothTime, Time::Delta());
    // The limits are given high to low, so the alpha falls as the finger advances: at 0.8 it is
    // (0.8 - 0.9) / (0.7 - 0.9) = 0.5.
    m_alpha = std::min(m_alpha, InverseLerp(kCurveFadeEnd, kCurveFadeStart, position));
    return position >= kCurveArrival;
}

void TutorialControllerBase::FadeOut() {
    m_alpha = std::max(0.0f, m_alpha - kFadeOutSpeed * Time::Delta());
}

void TutorialControllerBase::ApplyAlpha() {
    Finger()->SetAlpha(m_alpha);
    for (Renderer* extra : extraRenderers) {
        if (extra) extra->SetAlpha(m_alpha);
    }
    if (TrailRenderer* trail = trailRenderer) {
        trail->startColor.a = m_alpha;
        // The end alpha is worked out from the value saved in OnStart; scaling the current one
        // each frame would shrink it to nothing. A saved 0.4 at an m_alpha of 0.5 gives 0.2.
        trail->endColor = trailSetEndColorSameAsStartColor
                              ? trail->startColor
                              : trail->endColor.WithAlpha(m_alpha * m_trailEndColorStartAlpha);
    }
}

void TutorialControllerBase::ClearTrail() {
    if (trailRenderer) trailRenderer->Clear();
}

// The follower takes the finger back to the start a frame later, and that jump must leave no trail.
Routine TutorialControllerBase::ClearTrailLaterCR() {
    co_await Frames(2);
    ClearTrail();
}
