#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace engine {
class BezierPath;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

/// Carries its object along a curve, facing the way it goes. A subclass decides when it is updated.
class FollowBezierCurveBase : public engine::Component {
public:
    enum class BezierPathType { Once, ClampLoop, PingPongLoop, OneSideToTheOther };

    /// By default, the first one at or below the parent.
    engine::Ref<engine::BezierPath> bezier;
    float position = 0.001f;  ///< Along the curve, in 0..1.
    bool rotateAlongCurve = true;
    /// Going backwards mirrors y rather than x.
    bool useYAxisToInvert = true;
    bool invertAxis = false;
    /// Never mirrors.
    bool alwaysForward = false;
    int invertedValue = 1;
    float lastFPos = 0.0f;
    /// Advances `position` by itself.
    bool useFastAnimation = false;
    BezierPathType bezierPathType = BezierPathType::ClampLoop;
    /// Curve lengths per second; with smooth animation, the smoothing time.
    float bezierFollowTime = 0.1f;
    float delay = -1.0f;  ///< Before each run.
    bool useAnimationCurve = false;
    engine::Curve animationCurve = engine::Curve::Linear(0.0f, 1.0f);
    /// A looping follower fades these two in and out at the ends, in `spriteColor`.
    engine::Ref<engine::SpriteRenderer> spriteRend;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Color spriteColor;
    int bezierDirection = 1;
    engine::Callback<> onEndedUpdating;
    engine::Callback<> onOnceAnimationFinished;

    static void Describe(engine::Schema<FollowBezierCurveBase>& schema);

    virtual void OnStartUpdating();
    virtual void OnEndedUpdating();

    void PlayOnceAnimation(bool play) { m_playingOnceAnimation = play; }
    /// Starts the run again at once, unseen.
    void ResetFastAnimation();
    void SetToStartPosition();

protected:
    /// One frame's advance and placement.
    void Follow();

private:
    void FindCurve();
    void Advance();
    /// Counts the wait before a run, and tells whether it is over.
    bool HasWaited();
    void AdvanceLoop();
    void AdvancePingPong();
    void AdvanceOnce();
    void MoveBy(float distance);
    void FadeEnds();
    void Place();
    void Face(float curvePosition);
    void Mirror(float sign);

    float m_currentDelay = 0.0f;
    bool m_useSmoothAnimation = false;
    bool m_setToPosition = true;
    float m_speedRef = 0.0f;
    float m_evaluatedPosition = 0.0f;
    bool m_playingOnceAnimation = false;
};

/// Follows in every frame while it is enabled.
class FollowBezierCurveDefault : public FollowBezierCurveBase {
private:
    void OnEnable() override { OnStartUpdating(); }
    void OnDisable() override { OnEndedUpdating(); }
    void OnUpdate() override { Follow(); }
};
