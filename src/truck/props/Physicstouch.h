#pragma once

#include "engine/physics/Joints.h"
#include "sound/SoundName.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class Renderer;
}

namespace SL {

class DesactivateInteractableOnScreenLimits;
class WheelJointCarMovement;

/// A prop along the road that a finger can pick up, carry on a spring and throw. It joins the physics when it first
/// comes on screen, and is destroyed far from the truck.
class Physicstouch final : public engine::Component, public Interfaces::IInteractable {
public:
    float touchObjectDist = 1.2f;  ///< A free finger this near picks it up.
    bool throughCarAfterCol = false;
    float throughCarAfterColTimer = 1.0f;
    bool repulseOnCol = false;  ///< The truck's first touch tosses it.
    SoundNames onGroundTouchSound;
    SoundNames onCarTouchSound;
    SoundName onGrabSound;

    bool isLifted = false;
    bool hasBeenActivated = false;  ///< It has been on screen.

    static void Describe(engine::Schema<Physicstouch>& schema);

    /// Lets it fall out of the picture, untouchable.
    void MakeDisappearFromScreen();
    /// From now on it passes through the truck.
    void DisableCollisions();
    /// Without a vehicle, it takes the one that the camera follows.
    void OnCarInit(WheelJointCarMovement* car);
    /// Moves it out of its block and under "PhysicTouches".
    void SetParent();

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void WakeWhenOnScreen();
    void HandTouchToTruck();
    void Squash();
    void OnHitByTruck(const engine::Collider& truck);
    void OnHitGround();

    engine::Ref<WheelJointCarMovement> m_car;
    engine::Ref<engine::Body> m_body;
    engine::Ref<engine::TargetJoint> m_spring;
    engine::Ref<engine::Renderer> m_renderer;
    engine::Ref<DesactivateInteractableOnScreenLimits> m_screenBand;
    engine::Vec3 m_startScale{1.0f};
    float m_groundSoundTimer = 0.0f;
    float m_carSoundTimer = 0.0f;
    bool m_hasCollided = false;
};

}  // namespace SL
