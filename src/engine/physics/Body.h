#pragma once

#include <glm/mat2x2.hpp>
#include <optional>

#include "engine/physics/PhysicsPart.h"

namespace engine {

enum class BodyType {
    Dynamic,    ///< Moved by gravity, forces, joints and contacts.
    Kinematic,  ///< Moved only by its velocity, by MovePosition or with its parent.
    Static,
};

/// The motions a body is denied. Combine them with `|`.
enum class Freeze { None = 0, X = 1, Y = 2, Position = X | Y, Rotation = 4, All = Position | Rotation };

constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
    return Freeze(static_cast<int>(a) & static_cast<int>(b));
}

/// What Body and Body3D share. A body owns the colliders on and below its object, down to the next body. Writing
/// its transform, or one above it, moves it at once and keeps its velocity. Angles are degrees, counter-clockwise.
/// A value that is not finite is logged and ignored.
class RigidBody : public PhysicsPart {
public:
    static void Describe(Schema<RigidBody>& schema);

    BodyType Type() const { return m_type; }
    /// A body that ceases to be dynamic stops.
    void SetType(BodyType type);
    bool IsKinematic() const { return m_type == BodyType::Kinematic; }
    void SetKinematic(bool isKinematic) { SetType(isKinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// An unsimulated body rides its parent, and its colliders and joints are out of the world.
    bool IsSimulated() const { return m_isSimulated; }
    void SetSimulated(bool isSimulated);

    Freeze Constraints() const { return m_constraints; }
    void SetConstraints(Freeze constraints);
    bool IsRotationFrozen() const { return IsFrozen(Freeze::Rotation); }
    /// Leaves the position constraints as they are.
    void SetRotationFrozen(bool isFrozen);

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    /// From the body's origin. Unless it is set, the middle of the solid colliders.
    Vec2 CenterOfMass() const;
    void SetCenterOfMass(Vec2 center);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    void SetDrag(float drag) { m_drag = drag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// In -180..180.
    float Angle() const;
    void SetAngle(float degrees);
    /// Travels there during the next step, pushing what is in the way, and then stands still.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);
    /// Takes away both velocities.
    void Stop();

    // These act on a simulated dynamic body only. A force or torque lasts for one step.
    void AddImpulse(Vec2 impulse);
    void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
    void AddAngularImpulse(float impulse);
    void AddForce(Vec2 force);
    void AddTorque(float torque);

private:
    friend class Joint;
    friend class Shape;
    friend class Space;

    void OnWake() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnDestroy() override;
    void OnParentChanged() override;
    bool IsBody() const override { return true; }

    void Refresh() override;
    void FollowTransform();
    void RefreshMass();
    void RefreshGuide();
    void InvalidateMass();
    void ReattachColliders() const;

    void BeginStep();
    void EndStep();
    void ApplyMoves();
    void WriteTransform();

    bool IsFrozen(Freeze motions) const { return (m_constraints & motions) == motions; }
    bool IsLive() const { return m_isSimulated && IsRunning(); }
    /// Brings the body up to date and tells whether forces act on it.
    bool PrepareForPush();
    bool Accepts(Vec2 value) const;
    /// Not dynamic and with no motion of its own: it goes where its transform goes.
    bool IsPassenger() const;

    BodyType m_type = BodyType::Dynamic;
    Freeze m_constraints = Freeze::None;
    bool m_isSimulated = true;
    bool m_isFast = false;
    float m_mass = 1.0f;
    float m_gravityScale = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    std::optional<Vec2> m_centerOfMass;

    Vec2 m_velocity{0.0f};
    float m_angularVelocity = 0.0f;
    std::optional<Vec2> m_moveTo;
    std::optional<float> m_turnTo;

    b2Body* m_handle = nullptr;
    b2Joint* m_guide = nullptr;  ///< Holds a partly frozen body to its point or line.
    Ref<RigidBody> m_carrier;    ///< The nearest body above.
    Vec2 m_knownPosition{0.0f};  ///< The transform's pose when it last agreed with the simulation.
    float m_knownAngle = 0.0f;
    glm::mat2 m_stretch{1.0f};  ///< The transform's world scale, which the simulation knows nothing of.
    int m_teleports = 0;
    int m_depth = 0;
    bool m_needsMass = true;
};

/// A body in the 2D space.
class Body final : public RigidBody {};

}  // namespace engine
