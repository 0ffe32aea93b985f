/*
 * Moves an object along a Bezier path by a single number, `position`, which runs from 0 to 1.
 * OnStartUpdating finds the path and arms `m_setToPosition`; from then on Follow lets Advance
 * change the number according to the path type, and Place turns it into angle, mirroring and
 * location. `m_currentDelay` holds back movement before a run, and `lastFPos` lets Place skip
 * frames in which nothing moved. Resetting a run means resetting these values together.
 */
#include "effects/motion/FollowBezierCurve.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/BezierPath.h"

using namespace engine;

ENGINE_TYPE(FollowBezierCurveDefault);

namespace {

// Positions along the curve.
constexpr float kRunEnd = 0.99f;
constexpr float kNearTurn = 0.0001f;
constexpr float kFarTurn = 0.999f;
constexpr float kTrailStart = 0.1f;
constexpr float kFadedIn = 0.2f;
constexpr float kSpriteFadesFrom = 0.9f;
constexpr float kTrailFadesFrom = 0.8f;
constexpr float kTrailGone = 0.95f;
constexpr float kJustAhead = 0.01f;
// Lies off the curve, so that Place sees a difference from position 0 and does not skip it.
constexpr float kBeforeStart = -0.1f;

// Seconds credited as already waited after ResetFastAnimation. A `delay` of up to 10 is skipped
// entirely; one of 12 still waits 2 seconds.
constexpr float kLongestSkippedDelay = 10.0f;

// The lower of a fade-in and a fade-out. For the sprite, position 0.1 is halfway through the
// fade-in and gives 0.5; 0.945 is halfway between 0.9 and 0.99 and gives 0.5 again.
float AlphaAt(float position, float fadesFrom, float gone) {
    return std::min(InverseLerp(0.0f, kFadedIn, position), InverseLerp(gone, fadesFrom, position));
}

}  // namespace

void FollowBezierCurveBase::Describe(Schema<FollowBezierCurveBase>& schema) {
    schema.Field("bezier", &FollowBezierCurveBase::bezier)
        .Field("position", &FollowBezierCurveBase::position)
        .Field("rotateAlongCurve", &FollowBezierCurveBase::rotateAlongCurve)
        .Field("useYAxisToInvert", &FollowBezierCurveBase::useYAxisToInvert)
        .Field("invertAxis", &FollowBezierCurveBase::invertAxis)
        .Field("alwaysForward", &FollowBezierCurveBase::alwaysForward)
        .Field("useFastAnimation", &FollowBezierCurveBase::useFastAnimation)
        .Field("bezierPathType", &FollowBezierCurveBase::bezierPathType)
        .Field("bezierFollowTime", &FollowBezierCurveBase::bezierFollowTime)
        .Field("delay", &FollowBezierCurveBase::delay)
        .Field("m_useSmoothAnimation", &FollowBezierCurveBase::m_useSmoothAnimation)
        .Field("useAnimationCurve", &FollowBezierCurveBase::useAnimationCurve)
        .Field("animationCurve", &FollowBezierCurveBase::animationCurve)
        .Field("spriteRend", &FollowBezierCurveBase::spriteRend)
        .Field("trail", &FollowBezierCurveBase::trail)
        .Field("spriteColor", &FollowBezierCurveBase::spriteColor)
        .Field("bezierDirection", &FollowBezierCurveBase::bezierDirection)
        .Action("PlayOnceAnimation", &FollowBezierCurveBase::PlayOnceAnimation)
        .Action("ResetFastAnimation", &FollowBezierCurveBase::ResetFastAnimation)
        .Action("SetToStartPosition", &FollowBezierCurveBase::SetToStartPosition);
}

void FollowBezierCurveBase::OnStartUpdating() {
    FindCurve();
    m_setToPosition = true;
}

void FollowBezierCurveBase::OnEndedUpdating() {
    // A single run is rewound on leaving, so the next one starts from the beginning of the curve.
    // Setting `m_setToPosition` again matters because AdvanceOnce clears it at the end of a run.
    if (useFastAnimation && bezierPathType == BezierPathType::Once) {
        m_currentDelay = 0.0f;
        position = 0.0f;
        m_setToPosition = true;
        GetTransform().SetAngle(0.0f);
        if (bezier) GetTransform().SetPosition(bezier->PointAt(0.0f));
        // Not a call to this method itself: the names differ in the case of the first letter.
        onEndedUpdating();
    }
    m_playingOnceAnimation = false;
}

void FollowBezierCurveBase::ResetFastAnimation() {
    if (spriteRend) spriteRend->SetColor(spriteColor.WithAlpha(0.0f));
    position = 0.0f;
    m_currentDelay = kLongestSkippedDelay;
    lastFPos = kBeforeStart;
}

void FollowBezierCurveBase::SetToStartPosition() {
    invertedValue = 1;
    FindCurve();
    if (!bezier) return;
    Transform& transform = GetTransform();
    transform.SetPosition(bezier->PointAt(0.0f));
    position = 0.0f;
    if (!rotateAlongCurve) return;
    // The object already stands on point 0, which would give no direction, so it looks at a point
    // slightly further on. This has to follow SetPosition.
    Face(kJustAhead);
    // Drops any mirroring left over from Mirror by making the scale positive.
    transform.SetLocalScale(WithZ(glm::abs(transform.LocalScale()), 1.0f));
}

void FollowBezierCurveBase::FindCurve() {
    const Transform* parent = GetTransform().Parent();
    // A curve that is already assigned is kept. Otherwise it is searched for below the parent, and
    // without a parent it stays empty and Follow does nothing.
    if (!bezier && parent) bezier = parent->GetInChildren<BezierPath>();
}

void FollowBezierCurveBase::Follow() {
    if (!bezier || !m_setToPosition) return;
    // Without `useFastAnimation` the number is not advanced here, but Place still follows changes
    // made to it elsewhere.
    if (useFastAnimation) Advance();
    Place();
}

void FollowBezierCurveBase::Advance() {
    switch (bezierPathType) {
        case BezierPathType::ClampLoop:
            if (HasWaited()) AdvanceLoop();
            // Runs during the wait too: position 0 gives an alpha of 0, so the sprite stays
            // invisible until the run begins.
            FadeEnds();
            break;
        case BezierPathType::PingPongLoop:
            if (HasWaited()) AdvancePingPong();
            break;
        case BezierPathType::Once:
            if (m_playingOnceAnimation && HasWaited()) AdvanceOnce();
            break;
        case BezierPathType::OneSideToTheOther:
            break;
    }
}

bool FollowBezierCurveBase::HasWaited() {
    // The frame that completes the delay still returns false, so movement begins one frame later.
    // Setting `m_currentDelay` to 0 starts a new wait.
    if (m_currentDelay >= delay) return true;
    m_currentDelay += Time::Delta();
    return false;
}

void FollowBezierCurveBase::AdvanceLoop() {
    // Ends short of 1 because the smoothed movement slows down as it nears its target. The trail
    // is switched off and cleared so that it draws no streak across the jump back.
    if (position >= kRunEnd) {
        m_currentDelay = 0.0f;
        position = 0.0f;
        SetActive(trail, false);
        if (trail) trail->Clear();
        return;
    }
    // Early in a run the trail would still reach back to the end of the last one.
    const bool isEarly = position > 0.0f && position <= kTrailStart;
    if (trail && isEarly) trail->Clear();
    // Position 0 does not count as early, so the trail is switched on in the first frame of a run
    // and then kept empty up to 0.1.
    if (!isEarly) SetActive(trail, true);

    if (m_useSmoothAnimation) {
        // Here `bezierFollowTime` is a smoothing time, and a larger value is slower. In MoveBy it
        // is a rate, and larger is faster: 0.5 covers the curve in 2 seconds.
        position = SmoothDamp(position, 1.0f, m_speedRef, bezierFollowTime, Time::Delta());
    } else {
        MoveBy(Time::Delta() * bezierFollowTime * bezierDirection);
    }
}

void FollowBezierCurveBase::AdvancePingPong() {
    MoveBy(Time::Delta() * bezierFollowTime * bezierDirection);
    // Past either threshold the direction turns and the wait starts over, so `delay` applies at
    // both ends. A step to 1.003, for example, sets the direction to -1.
    if (position > kNearTurn && position < kFarTurn) return;
    m_currentDelay = 0.0f;
    bezierDirection = position >= kFarTurn ? -1 : 1;
}

void FollowBezierCurveBase::AdvanceOnce() {
    MoveBy(Time::Delta() * bezierFollowTime);
    if (position < kRunEnd) return;
    onOnceAnimationFinished();
    // Stops Follow from the next frame on. In this frame Place still runs after Advance and brings
    // the object to its final spot.
    m_setToPosition = false;
}

void FollowBezierCurveBase::MoveBy(float distance) {
    position += distance;
    // The eased value is kept apart, so the thresholds for ends and turns go on testing the even
    // `position`.
    if (useAnimationCurve) m_evaluatedPosition = animationCurve.Evaluate(position);
}

void FollowBezierCurveBase::FadeEnds() {
    if (spriteRend) spriteRend->SetColor(spriteColor.WithAlpha(AlphaAt(position, kSpriteFadesFrom, kRunEnd)));
    if (trail) trail->startColor = spriteColor.WithAlpha(AlphaAt(position, kTrailFadesFrom, kTrailGone));
}

void FollowBezierCurveBase::Place() {
    invertedValue = invertAxis ? -1 : 1;
    if (!bezier || Approximately(lastFPos, position)) return;
    // Has to come before SetPosition: the direction runs from the old location to the new point,
    // and afterwards the two would coincide.
    if (rotateAlongCurve) Face(position);
    // Moving from 0.4 to 0.5 gives 1, and moving back gives -1; `invertAxis` swaps the two.
    if (!alwaysForward) Mirror((Clamp01(lastFPos) < position ? 1.0f : -1.0f) * invertedValue);
    GetTransform().SetPosition(bezier->PointAt(useAnimationCurve ? m_evaluatedPosition : position));
    lastFPos = position;
}

void FollowBezierCurveBase::Face(float curvePosition) {
    const Vec2 ahead = Normalized(Vec2(bezier->PointAt(curvePosition)) - GetTransform().Position2D());
    // With no distance to the point there is no direction, and the last angle stays.
    if (ahead != Vec2(0.0f)) GetTransform().SetAngle(AngleOf(ahead));
}

// The size of the mirrored axis is taken from the other one, so repeated calls do not flip it back
// and forth: a scale of (-2, 2) with sign 1 becomes (2, 2). Unequal sizes are evened out in the
// process, and z becomes 1.
void FollowBezierCurveBase::Mirror(float sign) {
    const Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(useYAxisToInvert ? Vec3(scale.x, sign * scale.x, 1)
                                                  : Vec3(sign * scale.y, scale.y, 1));
}
