#include "effects/characters/EyeLookAtPosition.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(EyeLookAtPosition);

void EyeLookAtPosition::Describe(Schema<EyeLookAtPosition>& schema) {
    schema.Inherit<UpdaterOnDistanceBehaviour>()
        .Field("position", &EyeLookAtPosition::position)
        .Field("eyesCenter", &EyeLookAtPosition::eyesCenter)
        .Field("maxDistance", &EyeLookAtPosition::maxDistance)
        .Field("speedStep", &EyeLookAtPosition::speedStep)
        .Field("minDistanceToUpdate", &EyeLookAtPosition::minDistanceToUpdate);
}

void EyeLookAtPosition::OnStartBehaviour() {
    m_startLocalPos = GetTransform().LocalPosition();
    if (!eyesCenter) eyesCenter = GetTransform().Parent();
}

void EyeLookAtPosition::OnUpdateInRange() {
    if (!position || !eyesCenter) return;
    Transform& pupil = GetTransform();
    const Vec3 gaze = WithZ(position->RuntimeValue(), pupil.Position().z) - eyesCenter->Position();
    const bool isTooNear = glm::length(Vec2(gaze)) < minDistanceToUpdate;
    const Vec3 goal = isTooNear ? m_startLocalPos : WithZ(m_startLocalPos + Normalized(gaze) * maxDistance, 0.0f);
    pupil.SetLocalPosition(MoveTowards(pupil.LocalPosition(), goal, speedStep));
}
