#pragma once

#include "engine/physics/Joints.h"

namespace SL {

class WheelJointCarMovement;

/// Holds its wheel still under the vehicle inside a dig zone, so that it goes through the ground with it.
class DigginWheel final : public engine::Component {
public:
    engine::Ref<WheelJointCarMovement> carScript;  ///< By default, the vehicle above.
    bool isInDiggingZone = false;

    static void Describe(engine::Schema<DigginWheel>& schema);
    /// Takes the wheel out of the simulation.
    void DisableWheels();

private:
    void OnWake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool IsDigZone(const engine::Collider& other) const;

    engine::Ref<engine::Body> m_body;
    engine::Ref<engine::HingeJoint> m_hinge;
    engine::Ref<engine::DistanceJoint> m_railJoint;
    engine::Vec3 m_startLocalPos{0.0f};
};

}  // namespace SL
