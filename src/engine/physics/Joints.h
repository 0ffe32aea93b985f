#pragma once

#include <optional>

#include "engine/physics/Body.h"

namespace engine {

/// Ties the body on its object to another body or to the world, for as long as it is enabled. Its fields may be
/// written at any time and count from the next step. Anchors are in the local space of their body's object.
class Joint : public PhysicsPart {
public:
    /// None for the world.
    Ref<RigidBody> connectedBody;
    bool collideConnected = false;

    static void Describe(Schema<Joint>& schema);
    int WakeOrder() const override { return PhysicsPart::WakeOrder() + 2; }

protected:
    /// The two ends as the simulation needs them.
    struct Ends {
        b2Body* own = nullptr;
        b2Body* connected = nullptr;
        Vec2 ownAnchor{0.0f};
        Vec2 connectedAnchor{0.0f};
    };
    struct Anchors {
        Vec2 own{0.0f};
        Vec2 connected{0.0f};
    };

    void OnEnable() override;
    void OnDisable() override;

    RigidBody& OwnBody() const { return *m_body; }
    /// Whether something other than the simulation has moved the own body since the last step.
    bool WasTeleported() const { return m_body->m_teleports != m_knownTeleports; }
    /// Fills in what all kinds of definition share and makes the joint.
    template <class Definition>
    void Create(Definition& definition, b2Body* first, b2Body* second);

private:
    friend class Space;

    /// The joint has been connected to another body, or to its first one.
    virtual void OnBound() {}
    /// Asked before each step.
    virtual Anchors CurrentAnchors() = 0;
    virtual void Build(const Ends& ends) = 0;
    /// Passes the fields on before each step.
    virtual void Tune(b2Joint& joint) = 0;

    void BeginStep();
    void Release();

    Ref<RigidBody> m_body;
    b2Joint* m_handle = nullptr;
    std::optional<Lifetime> m_boundTo;
    Ends m_ends;
    int m_knownTeleports = 0;
};

struct Motor {
    float speed = 0.0f;  ///< Degrees per second, counter-clockwise: a wheel that rolls to the right is negative.
    float maxTorque = 10000.0f;

    static void Describe(Schema<Motor>& schema);
};

/// Sits on the chassis and carries the connected wheel on a vertical spring.
class WheelJoint final : public Joint {
public:
    /// The wheel's place at rest; by default where it is when it is first connected.
    std::optional<Vec2> anchor;
    float frequency = 2.0f;  ///< Hertz, of the whole chassis on this one spring.
    float damping = 0.7f;    ///< 1 is critical.
    float travel = 0.0f;     ///< How far the wheel may go up or down; 0 for no limit.
    bool useMotor = false;
    Motor motor;

    static void Describe(Schema<WheelJoint>& schema);

private:
    void OnBound() override;
    Anchors CurrentAnchors() override { return {.own = anchor.value_or(Vec2(0.0f))}; }
    void Build(const Ends& ends) override;
    void Tune(b2Joint& joint) override;
};

/// What the 2D and 3D hinges share: the body turns about its anchor. Angles count from the pose in which it was
/// connected.
class Hinge : public Joint {
public:
    Vec2 anchor{0.0f};
    /// By default, wherever the anchor is when the joint is connected.
    std::optional<Vec2> connectedAnchor;
    /// The lowest and the highest angle.
    std::optional<Vec2> limits;
    bool useMotor = false;
    Motor motor;
    /// Turns the body back to angle 0, unless the motor runs.
    bool useSpring = false;
    float spring = 1.0f;  ///< Torque per radian.

    static void Describe(Schema<Hinge>& schema);

private:
    void OnBound() override;
    Anchors CurrentAnchors() override;
    void Build(const Ends& ends) override;
    void Tune(b2Joint& joint) override;
    void PinWhereItIs();

    Vec2 m_pin{0.0f};
    float m_restAngle = 0.0f;
};

class HingeJoint final : public Hinge {};

/// A rod, or with `maxDistanceOnly` a cable.
class DistanceJoint final : public Joint {
public:
    Vec2 anchor{0.0f};
    Vec2 connectedAnchor{0.0f};
    float distance = 1.0f;  ///< In world units.
    bool maxDistanceOnly = false;

    static void Describe(Schema<DistanceJoint>& schema);

private:
    Anchors CurrentAnchors() override { return {anchor, connectedAnchor}; }
    void Build(const Ends& ends) override;
    void Tune(b2Joint& joint) override;
};

/// Pulls the body's anchor to a point of the world on a spring. Until it is given a target, and again after it
/// was disabled, it holds the body where it finds it.
class TargetJoint final : public Joint {
public:
    Vec2 anchor{0.0f};
    float frequency = 5.0f;  ///< Hertz.
    float damping = 1.0f;    ///< 1 is critical.
    float maxForce = 1000.0f;

    static void Describe(Schema<TargetJoint>& schema);
    Vec2 Target() const;
    void SetTarget(Vec2 target);

private:
    void OnDisable() override;
    Anchors CurrentAnchors() override { return {.own = anchor}; }
    void Build(const Ends& ends) override;
    void Tune(b2Joint& joint) override;

    std::optional<Vec2> m_target;
};

}  // namespace engine
