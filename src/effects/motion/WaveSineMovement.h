#pragma once

#include "framework/distance/UpdaterOnDistanceBehaviour.h"

/// Bobs and sways its object.
class WaveSineMovement : public UpdaterOnDistanceBehaviour {
public:
    bool move = true;
    /// Otherwise it moves wherever it is, and is never switched off.
    bool updateOnPlayerDistance = true;
    engine::Vec2 movementVector{0.0f, 1.0f};  ///< An axis with 0 is left alone.
    /// Swings around the parent's origin rather than around where it started in the world.
    bool useLocalPos = true;
    float movementAmplitude = 0.1f;
    float movementFrequency = -1.0f;  ///< Radians per second.
    float rotationAmplitude = 0.0f;   ///< Degrees.
    float rotationFrequency = 0.0f;   ///< Radians per second.

    static void Describe(engine::Schema<WaveSineMovement>& schema);

    void ResetStartPosition(engine::Vec3 worldPos);
    void OnUpdateInRange() override;

private:
    bool IsManaged() const override { return updateOnPlayerDistance; }
    void OnStartBehaviour() override;
    void OnUpdate() override;
    void Bob();
    void Sway();

    engine::Vec3 m_startPos{0.0f};
    float m_startRot = 0.0f;
    double m_time = 0.0;
};
