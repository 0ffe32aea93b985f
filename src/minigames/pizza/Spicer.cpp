/*
 * Runs a spice shaker through grab, drag and return. A grab switches the placer off and lets the
 * shaker trail the finger; a release either starts a round along the curve or a flight home, and
 * both finish in ResetSpicerState, which gives the shaker back to its placer. Meanwhile each
 * update checks by position whether it is over the pizza, drops pinches on a timer and turns it to
 * suit. isBeignUsed spans the whole trip, m_isUsingTouch only the finger's part, and
 * automaticLaunch only the round.
 */
#include "minigames/pizza/Spicer.h"

#include "effects/motion/FollowBezierCurveBasic.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Tweens.h"
#include "minigames/pizza/PizzaController.h"
#include "minigames/pizza/PizzaIngredientSpawned.h"
#include "truck/touch/BVTouchInfo.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
using namespace SL::Interfaces;

ENGINE_TYPE(SL::Spicer);

namespace SL {
namespace {

/// How far it lags behind the finger, in seconds.
constexpr float kTrailTime = 0.2f;
// A touch that is shorter and nearer than these is a tap.
constexpr float kTapTime = 0.66f;
constexpr float kTapDistance = 2.0f;
/// How much faster it sprinkles on its own round.
constexpr float kRoundHaste = 3.0f;

}  // namespace

void Spicer::Describe(Schema<Spicer>& schema) {
    schema.Field("pizza", &Spicer::pizza)
        .Field("shadow", &Spicer::shadow)
        .Field("onClickedSound", &Spicer::onClickedSound)
        .Field("takenRotation", &Spicer::takenRotation)
        .Field("takenRotationTime", &Spicer::takenRotationTime)
        .Field("onPizzaLeftRotation", &Spicer::onPizzaLeftRotation)
        .Field("onPizzaRightRotation", &Spicer::onPizzaRightRotation)
        .Field("onPizzaRotationTime", &Spicer::onPizzaRotationTime)
        .Field("returnToPositionTime", &Spicer::returnToPositionTime)
        .Field("shadowAlphaTime", &Spicer::shadowAlphaTime)
        .Field("autoSpicingTime", &Spicer::autoSpicingTime)
        .Field("spawnedIngredient", &Spicer::spawnedIngredient)
        .Field("spawnPosition", &Spicer::spawnPosition)
        .Field("spawnsParent", &Spicer::spawnsParent)
        .Field("useRandomCircle", &Spicer::useRandomCircle)
        .Field("circleRadius", &Spicer::circleRadius)
        .Field("timeToSpawn", &Spicer::timeToSpawn)
        .Field("randomRotationToSpawned", &Spicer::randomRotationToSpawned)
        .Action("ResetSpicerState", &Spicer::ResetSpicerState);
}

void Spicer::OnWake() {
    m_curveFollower = Get<FollowBezierCurveBasic>();
    m_placer = Get<PlaceObjectInScreenSpace>();
    m_pingPongParent = GetInParents<PingPongRotationInRandomTime>();
    if (!pizza) pizza = GetInParents<PizzaController>();
    // The follower and the pizza must be looked up before these calls, which do nothing without
    // them.
    AnchorCurve();
    RewindCurve(false);
    MeasurePizza();
    shadow ? shadow->SetAlpha(0.0f) : Log::Error("Please Assign Shadow");
    Screen::OnRefit().Add(this, &Spicer::FindNewHome);
}

void Spicer::MeasurePizza() {
    const Transform* dough = pizza ? pizza->FindPizza() : nullptr;
    const auto* sprite = dough ? dough->Get<SpriteRenderer>() : nullptr;
    // The radius then stays 0, no point counts as inside the pizza, and the shaker never
    // sprinkles.
    if (!sprite) return;
    m_pizzaCenter = dough->Position2D();
    m_pizzaRadius = sprite->WorldBounds().HalfSize().x * GetTransform().LocalScale().x;
}

/// The curve begins and ends where the shaker is now.
void Spicer::AnchorCurve() {
    BezierPath* curve = m_curveFollower ? m_curveFollower->bezier.Get() : nullptr;
    if (!curve) return;
    curve->SetKeyPointPosition(0, GetTransform().Position());
    curve->SetKeyPointPosition(curve->KeyPointCount() - 1, GetTransform().Position());
}

/// A shaker in use comes home to where its placer lays it out for the shape of that moment, which its placer only
/// does once it is home: otherwise it would land where the old shape had it and then jump, perhaps from beyond the
/// edge.
void Spicer::FindNewHome() {
    // An idle shaker is left to its placer. During a drag only startPosition changes here, and the
    // release reads it later.
    if (!isBeignUsed || !m_placer) return;
    const std::optional<Vec2> home = m_placer->PlacedPoint();
    if (!home) return;
    startPosition = WithZ(*home, startPosition.z);
    // Only a flight under way is redirected; the handle may still be that of an earlier, finished
    // one.
    if (m_homeFlight.IsAlive() && !m_homeFlight.IsComplete()) m_homeFlight.Retarget(startPosition);
    BezierPath* curve = m_curveFollower ? m_curveFollower->bezier.Get() : nullptr;
    // Just the curve's end moves, so the round still finishes at the new home.
    if (automaticLaunch && curve) curve->SetKeyPointPosition(curve->KeyPointCount() - 1, startPosition);
}

void Spicer::RewindCurve(bool isFollowing) {
    if (!m_curveFollower) return;
    m_curveFollower->SetPosition(0.0f);
    m_curveFollower->SetEnabled(isFollowing);
}

TweenHandle Spicer::FadeShadow(float alpha) const {
    return Tweens::Fade(shadow, alpha, shadowAlphaTime);
}

void Spicer::OnUpdate() {
    onPizza = IsInsidePizza(GetTransform().Position2D());
    // Time counts only over the pizza and is kept on leaving: after 0.3 of 0.5 seconds, the next
    // pinch falls 0.2 seconds after coming back.
    if (onPizza) m_timer += Time::Delta();
    // On a round the default 0.5 seconds shrink to about 0.17.
    if (onPizza && m_timer >= (automaticLaunch ? timeToSpawn / kRoundHaste : timeToSpawn)) {
        m_timer = 0.0f;
        Sprinkle();
    }
    if (const Tilt tilt = WantedTilt(); tilt != m_tilt) TurnTo(tilt);
}

void Spicer::Sprinkle() {
    if (!spawnedIngredient || !spawnPosition || !pizza) return;
    const Vec2 scattered = spawnPosition->Position2D() + Random::InsideUnitCircle() * circleRadius;
    // The scattered point decides whether a pinch falls, also when useRandomCircle is off and the
    // pinch itself appears at the spout.
    if (!IsInsidePizza(scattered)) return;

    Transform& pinch = Instantiate(spawnedIngredient)->GetTransform();
    useRandomCircle ? pinch.SetPosition2D(scattered) : pinch.SetPosition(spawnPosition->Position());
    pinch.SetParent(spawnsParent);
    // The order is raised with each grab, so pinches from a later use are drawn above earlier
    // ones.
    if (auto* sprite = pinch.GetInChildren<SpriteRenderer>()) sprite->SetSortingOrder(pizza->sortingOrder);
    if (randomRotationToSpawned) pinch.SetAngle(Random::Range(0.0f, 360.0f));
}

// Derives the tilt from the state alone, so OnUpdate can call it every frame and turn only when
// the answer changes.
Spicer::Tilt Spicer::WantedTilt() const {
    if (!isBeignUsed) return Tilt::Upright;
    if (!m_isUsingTouch && !automaticLaunch) return m_tilt;  // It flies home as it was let go.
    if (!onPizza || !pizza) return Tilt::Taken;
    return GetTransform().Position().x > pizza->GetTransform().Position().x ? Tilt::OverRight : Tilt::OverLeft;
}

void Spicer::TurnTo(Tilt tilt) {
    const auto turn = [this](float angle, float seconds, Ease ease) {
        // The previous turn may still be running and would fight over the same angle.
        m_turnTween.Kill();
        m_turnTween = Tweens::RotateZ(GetTransform(), angle, seconds).SetEase(ease);
    };
    // The exchange stores the new tilt and tests the old one: leaving Upright means a grab, which
    // has its own quicker turn.
    if (std::exchange(m_tilt, tilt) == Tilt::Upright) return turn(takenRotation, takenRotationTime, Ease::InCirc);
    switch (tilt) {
        case Tilt::Upright:
            return turn(0.0f, takenRotationTime, Ease::InOutSine);
        case Tilt::Taken:
            return turn(takenRotation, onPizzaRotationTime, Ease::InOutSine);
        case Tilt::OverLeft:
            return turn(onPizzaLeftRotation, onPizzaRotationTime, Ease::InOutSine);
        case Tilt::OverRight:
            return turn(onPizzaRightRotation, onPizzaRotationTime, Ease::InOutSine);
    }
}

void Spicer::OnTouchBegan() {
    if (!isInteractable || isBeignUsed) return;
    isBeignUsed = m_isUsingTouch = true;
    // Saved before anything moves the shaker, since both the tap test and the flight home rely on
    // it.
    startPosition = GetTransform().Position();
    if (m_pingPongParent) m_pingPongParent->animate = false;
    // Left on, the placer could pull the shaker away from the finger.
    if (m_placer) m_placer->SetEnabled(false);
    if (pizza) ++pizza->sortingOrder;
    RewindCurve(false);

    Tweens::KillOf(shadow);
    FadeShadow(0.0f).SetEase(Ease::InSine);
    onClickedSound.Play();
    // Kept alive after it arrives, because each fixed step gives it a new target.
    m_moveTween = Tweens::Move(GetTransform(), BVTouchInfo::GetCurrentTouchPosition(this), kTrailTime).KeepAlive();
}

void Spicer::OnTouchFixedUpdate() {
    m_moveTween.Retarget(BVTouchInfo::GetCurrentTouchPosition(this));
    m_touchTimer += Time::Delta();
    if (!pizza || !pizza->IsBeingEaten()) return;
    onPizza = false;
    // Clears m_isUsingTouch before the touch is ended, so OnTouchEnded returns early and starts
    // neither a round nor a flight home.
    LetGo();
    BVTouchInfo::ForceTouchEnd(GetTransform(), false);
}

void Spicer::OnTouchEnded() {
    if (!m_isUsingTouch) return;
    const bool isNearHome = glm::distance(GetTransform().Position2D(), Vec2(startPosition)) < kTapDistance;
    // Must be worked out before LetGo, which zeroes the timer. Released after 0.5 seconds and 1.2
    // units from home it is a tap; after 0.7 seconds it flies home however near it is.
    const bool isTap = m_touchTimer < kTapTime && isNearHome;
    LetGo();
    if (isTap) return StartRound();

    Tweens::KillOf(shadow);
    m_homeFlight = Tweens::Move(GetTransform(), startPosition, returnToPositionTime)
                       .SetEase(Ease::InOutSine)
                       .OnComplete({this, &Spicer::ResetSpicerState});
}

void Spicer::LetGo() {
    // Stays locked until ResetSpicerState, so it cannot be grabbed on its way back.
    m_isUsingTouch = isInteractable = false;
    m_touchTimer = 0.0f;
    m_moveTween.Kill();
}

void Spicer::StartRound() {
    if (!m_curveFollower) return ResetSpicerState();
    automaticLaunch = true;
    // The shaker may have been dragged a little before the tap ended, so the curve is tied to its
    // present place and the round begins without a jump.
    AnchorCurve();
    RewindCurve(true);
    // With the transform as its target, the round is also stopped by a KillOf on the shaker, as
    // when the selector sends it away.
    FollowBezierCurveBasicTweenExtention::DOFollow(m_curveFollower, 1.0f, autoSpicingTime)
        .SetEase(Ease::InOutSine)
        .SetTarget(&GetTransform())
        .OnComplete({this, &Spicer::ResetSpicerState});
}

void Spicer::ResetSpicerState() {
    onPizza = automaticLaunch = false;
    isInteractable = true;
    if (m_pingPongParent) m_pingPongParent->animate = true;
    // The curve and the placer are touched only after a real use; on an idle shaker the call just
    // restores the flags, the swing and the shadow.
    if (std::exchange(isBeignUsed, false)) {
        RewindCurve(false);
        if (m_placer) m_placer->SetEnabled(true);
    }
    Tweens::Fade(shadow, 1.0f, 2.0f * shadowAlphaTime);
}

}  // namespace SL
