#pragma once

#include "engine/tween/TweenHandle.h"
#include "framework/distance/UpdaterOnDistanceBehaviour.h"

/// Spins each of its children, counter-clockwise, while its `bounds` are on screen.
class ChildrenRotator : public UpdaterOnDistanceBehaviour {
public:
    float rotationTime = 5.0f;  ///< Seconds a turn.
    bool setRandomRotationAtStart = true;

    static void Describe(engine::Schema<ChildrenRotator>& schema);

    void OnStartUpdating() override;
    void OnEndedUpdating() override { m_sequence.Pause(); }

private:
    void OnAwake() override { useCustomBounds = true; }

    engine::TweenHandle m_sequence;
};

/// Keeps its object's angle in the world while its parent turns, like a gondola on a big wheel.
class FreezeRotationOnDistanceUpdater : public UpdaterOnDistanceBehaviour {
public:
    bool setToZero = false;  ///< Upright, rather than as it started.

    FreezeRotationOnDistanceUpdater() { useCustomBounds = true; }
    static void Describe(engine::Schema<FreezeRotationOnDistanceUpdater>& schema);

    void OnUpdateInRange() override;

private:
    void OnStartBehaviour() override;

    engine::Quat m_startRotation;
};
