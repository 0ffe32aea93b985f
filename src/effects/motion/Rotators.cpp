/*
 * Four small components that turn their object: by a steady spin, once at random, by the sign of
 * another object's scale, or through physics towards a permitted range. They share no state. The
 * first three write the local rotation directly, while the last one asks the body to move.
 */
#include "effects/motion/Rotators.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "framework/functions/Math.h"

using namespace engine;

ENGINE_TYPE(ConstantRotationBasic);
ENGINE_TYPE(SetRandomRotationAtStart);
ENGINE_TYPE(RotateDependingOnTransformScale);
ENGINE_TYPE(SL::RotateRB2DBetweenAngles);

namespace {

constexpr float kWrapMargin = 0.01f;
constexpr float kAngleBelowZero = 359.8f;
constexpr float kRightingSeconds = 0.05f;

}  // namespace

void ConstantRotationBasic::Describe(Schema<ConstantRotationBasic>& schema) {
    schema.Field("speed", &ConstantRotationBasic::speed);
}

void ConstantRotationBasic::OnUpdate() {
    Vec3 angles = GetTransform().LocalEuler();
    angles.z += Time::Delta() * speed;
    // The angle snaps to an end instead of carrying the remainder over: 360.5 becomes 0, and -0.5
    // becomes 359.8. The margin leaves tiny deviations around the ends alone.
    if (angles.z >= 360.0f + kWrapMargin) angles.z = 0.0f;
    if (angles.z <= -kWrapMargin) angles.z = kAngleBelowZero;
    GetTransform().SetLocalEuler(angles);
}

void SetRandomRotationAtStart::Describe(Schema<SetRandomRotationAtStart>& schema) {
    schema.Field("minMaxRange", &SetRandomRotationAtStart::minMaxRange);
}

void SetRandomRotationAtStart::OnStart() {
    GetTransform().SetLocalAngle(Random::Range(minMaxRange));
    // One roll is enough, so the component switches itself off.
    SetEnabled(false);
}

void RotateDependingOnTransformScale::Describe(Schema<RotateDependingOnTransformScale>& schema) {
    schema.Field("transformThatScales", &RotateDependingOnTransformScale::transformThatScales)
        .Field("positiveScaleRotation", &RotateDependingOnTransformScale::positiveScaleRotation)
        .Field("negativeScaleRotation", &RotateDependingOnTransformScale::negativeScaleRotation);
}

void RotateDependingOnTransformScale::OnUpdate() {
    // The rotation is written only when the scale changes, so other code may turn the object in
    // between. m_lastScale starts at zero, which makes any other scale count as a change in the
    // first frame.
    if (!transformThatScales || transformThatScales->LocalScale() == m_lastScale) return;
    m_lastScale = transformThatScales->LocalScale();
    // Negative on both axes still counts as mirrored; z is ignored.
    const bool isMirrored = m_lastScale.x < 0.0f || m_lastScale.y < 0.0f;
    GetTransform().SetLocalEuler(isMirrored ? negativeScaleRotation : positiveScaleRotation);
}

namespace SL {

void RotateRB2DBetweenAngles::Describe(Schema<RotateRB2DBetweenAngles>& schema) {
    schema.Field("angMin", &RotateRB2DBetweenAngles::angMin).Field("angMax", &RotateRB2DBetweenAngles::angMax);
}

void RotateRB2DBetweenAngles::OnStart() {
    m_body = Get<Body>();
}

void RotateRB2DBetweenAngles::OnUpdate() {
    if (!m_body) return;
    const float angle = GetTransform().LocalAngle();
    const float target = PW::Functions::Math::ClampAngle(angle, angMin, angMax);
    // m_zVelocity carries the easing speed from frame to frame and must not be reset in between.
    // Within the limits the target is the angle itself.
    m_body->MoveRotation(SmoothDamp(angle, target, m_zVelocity, kRightingSeconds, Time::Delta()));
}

}  // namespace SL
