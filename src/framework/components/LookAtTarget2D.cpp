/*
 * Turns an object towards a target by working out a right vector and setting the angle from it.
 * Both callbacks lead to Look, and useFixedUpdate lets just one of them through, so the damping
 * does not advance twice.
 */
#include "framework/components/LookAtTarget2D.h"

#include "engine/core/Core.h"
#include "framework/functions/ComponentUtility.h"

using namespace engine;

ENGINE_TYPE(LookAtTarget2D);

void LookAtTarget2D::Describe(Schema<LookAtTarget2D>& schema) {
    schema.Field("target", &LookAtTarget2D::target)
        .Field("update", &LookAtTarget2D::update)
        .Field("useFixedUpdate", &LookAtTarget2D::useFixedUpdate)
        .Field("smooth", &LookAtTarget2D::smooth)
        .Field("smoothTime", &LookAtTarget2D::smoothTime)
        .Action("SetTarget", &LookAtTarget2D::SetTarget);
}

void LookAtTarget2D::OnPhysicsStep() {
    if (useFixedUpdate) Look();
}

void LookAtTarget2D::OnLateUpdate() {
    if (!useFixedUpdate) Look();
}

void LookAtTarget2D::Look() {
    if (!update || !target) return;
    Transform& transform = GetTransform();
    Vec3 right = PW::Functions::ComponentUtility::GetLookAt2DRightVector(transform, *target);
    // Damps the direction rather than the angle, so passing from 180 to -180 degrees causes no
    // full turn back.
    if (smooth) right = SmoothDamp(transform.Right(), right, m_refVelocity, smoothTime, Time::Delta());
    transform.SetAngle(AngleOf(right));
}
