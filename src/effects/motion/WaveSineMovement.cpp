/*
 * Moves an object along a sine wave and can swing its angle with a second one. Both waves read
 * m_time, which grows only while `move` is set and updates arrive, so a paused object resumes
 * where it stopped.
 */
#include "effects/motion/WaveSineMovement.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(WaveSineMovement);

namespace {

float Wave(double time, float frequency, float amplitude) {
    // The sine is taken in double, so that long running times stay smooth. A negative frequency
    // starts the other way: at -1 and amplitude 0.1, the offset after 1.57 seconds is about -0.1.
    return static_cast<float>(std::sin(time * frequency)) * amplitude;
}

}  // namespace

void WaveSineMovement::Describe(Schema<WaveSineMovement>& schema) {
    schema.Inherit<UpdaterOnDistanceBehaviour>()
        .Field("move", &WaveSineMovement::move)
        .Field("updateOnPlayerDistance", &WaveSineMovement::updateOnPlayerDistance)
        .Field("movementVector", &WaveSineMovement::movementVector)
        .Field("useLocalPos", &WaveSineMovement::useLocalPos)
        .Field("movementAmplitude", &WaveSineMovement::movementAmplitude)
        .Field("movementFrequency", &WaveSineMovement::movementFrequency)
        .Field("rotationAmplitude", &WaveSineMovement::rotationAmplitude)
        .Field("rotationFrequency", &WaveSineMovement::rotationFrequency)
        .Action("ResetStartPosition", &WaveSineMovement::ResetStartPosition);
}

void WaveSineMovement::OnStartBehaviour() {
    ResetStartPosition(GetTransform().Position());
    m_startRot = GetTransform().LocalAngle();
}

void WaveSineMovement::ResetStartPosition(Vec3 worldPos) {
    // At time zero the offset is zero, so the wave starts exactly at the new position.
    m_time = 0.0;
    m_startPos = worldPos;
}

void WaveSineMovement::OnUpdate() {
    // When distance decides, OnUpdateInRange is called from outside; calling it here too would
    // advance the time twice.
    if (!updateOnPlayerDistance) OnUpdateInRange();
}

void WaveSineMovement::OnUpdateInRange() {
    if (!move) return;
    m_time += Time::Delta();
    Bob();
    if (rotationAmplitude != 0.0f && rotationFrequency != 0.0f) Sway();
}

void WaveSineMovement::Bob() {
    const Vec2 offset = movementVector * Wave(m_time, movementFrequency, movementAmplitude);
    // World mode writes all three axes from m_startPos, overriding movement by anything else.
    if (!useLocalPos) return GetTransform().SetPosition(m_startPos + Vec3(offset, 0.0f));

    Vec2 position = GetTransform().LocalPosition();
    if (movementVector.x != 0.0f) position.x = offset.x;
    if (movementVector.y != 0.0f) position.y = offset.y;
    GetTransform().SetLocalPosition2D(position);
}

void WaveSineMovement::Sway() {
    const float angle = m_startRot + Wave(m_time, rotationFrequency, rotationAmplitude);
    // Replaces only z and keeps the other two angles.
    GetTransform().SetLocalEuler(WithZ(GetTransform().LocalEuler(), angle));
}
