/*
 * Declares a component that turns its object in 2D, at once or smoothed, in the physics step or
 * the late update.
 */
#pragma once

#include "engine/core/Transform.h"

/// Keeps its object's negative x side towards a target.
class LookAtTarget2D : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    bool update = true;
    bool useFixedUpdate = false;
    bool smooth = false;
    float smoothTime = 0.15f;

    static void Describe(engine::Schema<LookAtTarget2D>& schema);
    void SetTarget(engine::Transform* newTarget) { target = newTarget; }

private:
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void Look();

    // Working state of SmoothDamp, which has to last from one Look to the next.
    engine::Vec3 m_refVelocity{0.0f};
};
