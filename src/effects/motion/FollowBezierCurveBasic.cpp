/*
 * Places an object on a curve at `position`, which other code or a tween may change, and writes to
 * the transform only in frames where that value differs from the last one applied.
 */
#include "effects/motion/FollowBezierCurveBasic.h"

#include "engine/core/Core.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(FollowBezierCurveBasic);

void FollowBezierCurveBasic::Describe(Schema<FollowBezierCurveBasic>& schema) {
    schema.Field("bezier", &FollowBezierCurveBasic::bezier)
        .Field("position", &FollowBezierCurveBasic::position)
        .Field("rotateAlongCurve", &FollowBezierCurveBasic::rotateAlongCurve)
        .Action("SetPosition", &FollowBezierCurveBasic::SetPosition);
}

void FollowBezierCurveBasic::OnUpdate() {
    // m_lastPos starts at -1, below the range that SetPosition allows, so the first frame with a
    // curve places the object.
    if (!bezier || position == m_lastPos) return;
    GetTransform().SetPosition(bezier->PointAt(position));
    if (rotateAlongCurve) GetTransform().SetRotation(bezier->OrientationAt(position));
    m_lastPos = position;
}

TweenHandle FollowBezierCurveBasicTweenExtention::DOFollow(FollowBezierCurveBasic* bc, float target, float duration) {
    return bc ? Tweens::Field(bc, bc->position, target, duration) : TweenHandle();
}
