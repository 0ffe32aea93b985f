#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class BezierPath;
}

/// Sits on a curve wherever something else puts its `position`.
class FollowBezierCurveBasic : public engine::Component {
public:
    static constexpr float kFirstPosition = 0.001f;

    engine::Ref<engine::BezierPath> bezier;
    float position = kFirstPosition;
    /// Points z along the curve, so turn a flat picture below it by -90 degrees about y.
    bool rotateAlongCurve = true;

    static void Describe(engine::Schema<FollowBezierCurveBasic>& schema);
    void SetPosition(float t) { position = engine::Clamp(t, kFirstPosition, 1.0f); }

private:
    void OnUpdate() override;

    float m_lastPos = -1.0f;
};

namespace FollowBezierCurveBasicTweenExtention {

/// Tweens the follower's `position`, unclamped.
engine::TweenHandle DOFollow(FollowBezierCurveBasic* bc, float target, float duration);

}  // namespace FollowBezierCurveBasicTweenExtention
