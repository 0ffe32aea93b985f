#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

// The small components that a vehicle template carries beside its WheelJointCarMovement.

namespace SL {

class WheelJointCarMovement;

/// Tells whether its wheel touches a ramp.
class WheelCollision final : public engine::Component {
public:
    bool touchingRamp = false;

private:
    void OnTriggerEnter(engine::Collider& other) override { Note(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Note(other, false); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Note(const engine::Collider& other, bool isTouching);
};

/// Registers the vehicle on its object as the player's.
class SetAsPlayerCarSL final : public engine::Component {
    /// Late, so that those who wait for the vehicle find it rigged.
    int WakeOrder() const override { return 1; }
    void OnWake() override;
    void Register();
};

/// Makes the vehicle untouchable during a work site and inside marked triggers.
class SetCarInteractable final : public engine::Component {
public:
    engine::LayerMask notInteractableTriggerMask;

    static void Describe(engine::Schema<SetCarInteractable>& schema);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override { OnMarkedTrigger(other, true); }
    void OnTriggerExit(engine::Collider& other) override { OnMarkedTrigger(other, false); }
    void OnMarkedTrigger(const engine::Collider& trigger, bool isInside);

    engine::Ref<WheelJointCarMovement> m_car;
    bool m_lastIsInEvent = false;
    bool m_isInsideTrigger = false;
};

}  // namespace SL
