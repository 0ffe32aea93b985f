#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Body;
}

namespace SL {

class WheelCollision;
class WheelJointCarMovement;

/// Keeps a vehicle upright and playable: levels it when an end is off the ground, pushes it over ramps, and rescues
/// the player's truck when it has sunk or fallen out of the world. It sits on the vehicle's "Body".
class CarBodyCollision final : public engine::Component {
public:
    /// A bit for the first wheel of the list, the back one, and a bit for the last, the front one.
    enum class WheelsCollisions { NoWheels, BackWheel, FrontWheel, BothWheels };

    engine::Ref<WheelCollision> frontWheelCollisionsInfo;
    engine::Ref<WheelCollision> backWheelCollisionsInfo;
    float groundedAngleRepositionSpeed = 80.0f;  ///< Degrees per second.
    float liftedAngleRepositionSpeed = 40.0f;
    float rampAccelerationForce = 60.0f;  ///< An impulse for each step.

    static void Describe(engine::Schema<CarBodyCollision>& schema);

    /// The car wash holds the vehicle, and its constraints are left alone.
    bool IsWashing() const { return m_isWashing; }
    void SetIsWashing(bool isWashing) { m_isWashing = isWashing; }
    void ReturnToOriginalConstraints();

    /// In the air, or tilted by more than is left uncorrected.
    bool IsOutsideAngle() const;
    /// One step of levelling a carried vehicle that rests on one end, in degrees per second.
    void CorrectLiftedWheelContact(bool frontWheel, float angularVel);
    /// Ends the pause in that levelling which follows each change of contact.
    void SetNotToWait() { m_waitToReposition = false; }
    /// Takes effect at the next change of contact.
    void SetReturnToStartingGravity() { m_returnToStartingGravity = true; }
    /// The next step looks for changes from the present contact.
    void AssignLastFrameValues();

private:
    struct Contact {
        WheelsCollisions wheels = WheelsCollisions::NoWheels;
        bool bodyColliding = false;
        bool touchingRampWithBody = false;
        bool touchingRampWithWheels = false;
        bool isLifted = false;

        bool IsOnRamp() const { return touchingRampWithBody || touchingRampWithWheels; }
        bool operator==(const Contact&) const = default;
    };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override { NoteBodyContact(collision, true); }
    void OnCollisionStay(const engine::Collision& collision) override { NoteBodyContact(collision, true); }
    void OnCollisionExit(const engine::Collision& collision) override { NoteBodyContact(collision, false); }

    engine::Body& CarBody() const;
    void NoteBodyContact(const engine::Collision& collision, bool isTouching);
    void ReadContact();
    void TimePerch();
    void OnContactChanged();
    void RestoreWheels();

    void PushOverRamp();
    void HandleNoWheels();
    void HandleBackWheel();
    void HandleFrontWheel();
    void CorrectAngleInAir();
    void SlackenWheelsExcept(std::size_t groundedWheel);
    void Tilt(float degreesPerSecond);
    void Rescue();

    engine::Ref<WheelJointCarMovement> m_car;
    Contact m_contact;
    Contact m_lastContact;
    bool m_lastCarIsGrounded = false;
    engine::Vec2 m_perch{0.0f};  ///< Where it has stayed since it last moved or stood on its wheels,
    float m_perchedTime = 0.0f;  ///< for so long.
    bool m_isFirstGrounded = true;
    bool m_waitToReposition = false;
    bool m_returnToStartingGravity = false;
    bool m_isWashing = false;
    engine::Vec2 m_angleWindow{0.0f};  ///< The lowest and the highest angle that is left uncorrected.
    engine::Vec3 m_targetVector{0.0f};
    engine::Vec3 m_zVelocity{0.0f};
    float m_outsideScopeTimer = 0.0f;
};

}  // namespace SL
