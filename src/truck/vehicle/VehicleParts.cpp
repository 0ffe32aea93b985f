/*
 * Small components that tie a vehicle to its surroundings. Trigger and collision callbacks of a
 * wheel both end in one flag for ramp contact. The player's vehicle is handed to DataStonelay at
 * once, or when that singleton reports that it is initialised. The car's isInteractable is written
 * by marked triggers as they are entered and left, and by the late update when an event starts or
 * ends, which holds off while the vehicle is inside such a trigger.
 */
#include "truck/vehicle/VehicleParts.h"

#include "engine/core/Core.h"
#include "engine/physics/Collision.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::WheelCollision);
ENGINE_TYPE(SL::SetAsPlayerCarSL);
ENGINE_TYPE(SL::SetCarInteractable);

namespace SL {

void WheelCollision::OnCollisionEnter(const Collision& collision) {
    Note(collision.other, true);
}
void WheelCollision::OnCollisionExit(const Collision& collision) {
    Note(collision.other, false);
}

void WheelCollision::Note(const Collider& other, bool isTouching) {
    if (other.Layer() == Constants::Layers::Ramp) touchingRamp = isTouching;
}

void SetAsPlayerCarSL::OnWake() {
    DataStonelay::Instance() ? Register()
                             : DataStonelay::OnInitializedSingleton().Add(this, &SetAsPlayerCarSL::Register);
}

void SetAsPlayerCarSL::Register() {
    DataStonelay::Instance()->SetPlayerCar(Get<WheelJointCarMovement>());
}

void SetCarInteractable::Describe(Schema<SetCarInteractable>& schema) {
    schema.Field("notInteractableTriggerMask", &SetCarInteractable::notInteractableTriggerMask);
}

void SetCarInteractable::OnStart() {
    m_car = Get<WheelJointCarMovement>();
}

void SetCarInteractable::OnLateUpdate() {
    if (!m_car || m_isInsideTrigger) return;
    const bool isInEvent = m_car->currentEvent != nullptr;
    // Writes on a change alone, so a value set elsewhere during an event stays.
    if (std::exchange(m_lastIsInEvent, isInEvent) != isInEvent) m_car->isInteractable = !isInEvent;
}

void SetCarInteractable::OnMarkedTrigger(const Collider& trigger, bool isInside) {
    if (!m_car || !notInteractableTriggerMask.Contains(trigger.Layer())) return;
    m_isInsideTrigger = isInside;
    m_car->isInteractable = !isInside;
}

}  // namespace SL
