#pragma once

#include "framework/distance/UpdaterOnDistanceBehaviour.h"
#include "framework/modular/Variables.h"

/// A pupil that follows a shared point.
class EyeLookAtPosition : public UpdaterOnDistanceBehaviour {
public:
    engine::AssetRef<PW::Modular::Vector3Variable> position;
    engine::Ref<engine::Transform> eyesCenter;  ///< By default the parent.
    float maxDistance = 1.0f;                   ///< From the pupil's place of rest.
    float speedStep = 0.1f;                     ///< The longest move in a frame.
    float minDistanceToUpdate = 1.5f;           ///< It does not squint at a nearer point.

    static void Describe(engine::Schema<EyeLookAtPosition>& schema);
    void OnUpdateInRange() override;

private:
    void OnStartBehaviour() override;

    engine::Vec3 m_startLocalPos{0.0f};
};
