#pragma once

#include "engine/core/Component.h"

namespace SL {

/// The excavator's arm: it reaches from this object to the wrist with its elbow up, and slides its rams out when the
/// wrist is far, stretching them when it is farther still. Its four pieces are its children, each lying along its own x
/// axis.
class TelescopicArm final : public engine::Component {
public:
    engine::Ref<engine::Transform> wrist;
    engine::Ref<engine::Transform> boom;      ///< From the foot towards the elbow.
    engine::Ref<engine::Transform> boomRam;   ///< Ends at the elbow.
    engine::Ref<engine::Transform> stick;     ///< From the elbow towards the wrist.
    engine::Ref<engine::Transform> stickRam;  ///< Ends at the wrist.
    float boomLength = 6.5f;
    float stickLength = 6.0f;
    float retractedReach = 11.0f;  ///< Beyond it both halves grow alike.
    float ramLength = 6.25f;       ///< Each ram's, from the joint it ends at.

    static void Describe(engine::Schema<TelescopicArm>& schema);

private:
    void OnLateUpdate() override;
};

}  // namespace SL
