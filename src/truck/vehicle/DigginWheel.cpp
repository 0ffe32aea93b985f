/*
 * Pins a wheel to its resting place under the vehicle while it overlaps a dig zone. Entry freezes
 * the body, each further contact puts the wheel back and keeps its joints off, and exit only
 * lowers the flag.
 */
#include "truck/vehicle/DigginWheel.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/constants/Layers.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::DigginWheel);

namespace SL {

void DigginWheel::Describe(Schema<DigginWheel>& schema) {
    schema.Field("carScript", &DigginWheel::carScript);
}

void DigginWheel::OnWake() {
    if (!carScript) carScript = GetInParents<WheelJointCarMovement>();
    m_body = Get<Body>();
    m_hinge = Get<HingeJoint>();
    m_railJoint = GetInChildren<DistanceJoint>();
    // Taken on waking, before a zone can move the wheel, as the place to which the dig returns it.
    m_startLocalPos = GetTransform().LocalPosition();
}

void DigginWheel::DisableWheels() {
    if (m_body) m_body->SetSimulated(false);
}

bool DigginWheel::IsDigZone(const Collider& other) const {
    // A companion that is through digs no more, and must keep its wheels if it backs into the earth.
    if (carScript && carScript->isPNJ && !carScript->isDigging) return false;
    return m_body && other.Layer() == Constants::Layers::DiggingVehicleLayer;
}

void DigginWheel::OnTriggerEnter(Collider& other) {
    if (!IsDigZone(other)) return;
    m_body->SetGravityScale(0.0f);
    m_body->SetConstraints(Freeze::All);
    // Applies the hold at once instead of waiting for the first stay event.
    OnTriggerStay(other);
}

void DigginWheel::OnTriggerStay(Collider& other) {
    if (!IsDigZone(other)) return;
    isInDiggingZone = true;
    m_body->SetAngularVelocity(0.0f);
    // The position is relative to the parent, so the frozen wheel travels along with the vehicle.
    GetTransform().SetLocalPosition(m_startLocalPos);
    if (m_railJoint) m_railJoint->SetEnabled(false);
    if (m_hinge) m_hinge->SetEnabled(false);
}

void DigginWheel::OnTriggerExit(Collider& other) {
    // Gravity, constraints and joints are not restored here.
    if (other.Layer() == Constants::Layers::DiggingVehicleLayer) isInDiggingZone = false;
}

}  // namespace SL
