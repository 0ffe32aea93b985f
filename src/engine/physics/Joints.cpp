/*
 * Ties bodies together with Box2D joints that are made, remade and tuned from BeginStep. It first
 * checks that both bodies are usable, calls OnBound when the partner is a new one, and asks for
 * the current anchors. Build runs only if there is no Box2D joint or if something has changed that
 * Box2D fixes at creation, while Tune runs each time, so edited fields take effect without a
 * rebuild. A joint without a connected body is tied to the space's ground.
 */
#include "engine/physics/Joints.h"

#include "engine/core/Core.h"
#include "engine/physics/Space.h"

namespace engine {
namespace {

/// An anchor that shifts by more, as when its body is scaled, has its joint made anew.
constexpr float kAnchorTolerance = 1e-3f;
/// The share of its angle that a sprung hinge tries to undo in a second.
constexpr float kHingeReturnRate = 10.0f;

template <class Box2DJoint>
void Drive(Box2DJoint& joint, bool isOn, const Motor& motor) {
    // A speed or torque that is not finite switches the motor off.
    joint.EnableMotor(isOn && IsFinite(Vec2(motor.speed, motor.maxTorque)));
    joint.SetMotorSpeed(motor.speed * kDegToRad);
    joint.SetMaxMotorTorque(motor.maxTorque);
}

template <class Box2DJoint>
void SetSpring(Box2DJoint& joint, float mass, float frequency, float damping) {
    // Turns a frequency and a damping ratio into Box2D's stiffness and damping. Mass 1, frequency
    // 2 and damping 0.5 give an omega of 12.57, a stiffness of 157.9 and a damping of 12.57.
    const float omega = 2.0f * kPi * frequency;
    joint.SetStiffness(mass * omega * omega);
    joint.SetDamping(2.0f * mass * damping * omega);
}

}  // namespace

ENGINE_TYPE(WheelJoint);
ENGINE_TYPE(HingeJoint);
ENGINE_TYPE(DistanceJoint);
ENGINE_TYPE(TargetJoint);

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("connectedBody", &Joint::connectedBody).Field("collideConnected", &Joint::collideConnected);
}

// Only registers the joint. The Box2D joint is made in BeginStep, when both bodies are known to be
// usable.
void Joint::OnEnable() {
    GetSpace().Add(*this);
}

void Joint::OnDisable() {
    Release();
    GetSpace().Remove(*this);
}

void Joint::Release() {
    GetSpace().DestroyJoint(m_handle);
}

void Joint::BeginStep() {
    if (!m_body) m_body = Get<RigidBody>();
    const RigidBody* own = m_body;
    const RigidBody* connected = connectedBody;
    const auto isUsable = [this](const RigidBody* body) { return body->IsLive() && &body->GetSpace() == &GetSpace(); };
    // Leaves m_boundTo alone, so a body that is unsimulated for a while comes back to the same
    // partner without OnBound, and a hinge keeps its rest angle and pin.
    if (!own || !isUsable(own) || own == connected || (connected && !isUsable(connected))) return Release();
    // Going on would tie the body to the ground. If connectedBody is cleared while the partner
    // still lives, that is just what happens.
    if (!connected && m_boundTo && !m_boundTo->IsAlive()) return;  // Its partner was destroyed.

    const Lifetime partner = connected ? connected->Life() : Lifetime::Forever();
    // The first call finds m_boundTo empty, which differs from any partner, so OnBound runs then
    // too.
    if (std::exchange(m_boundTo, partner) != partner) {
        Release();
        OnBound();
    }
    // Must follow OnBound, which may set the anchor or pin that is read here.
    const Anchors anchors = CurrentAnchors();
    // Box2D knows no scale, so it is put into the anchors: under a scale of 2, (0.5, 0) becomes
    // (1, 0). Without a connected body the second anchor is a point in the world and stays as it
    // is.
    const Ends ends{own->m_handle, connected ? connected->m_handle : &GetSpace().Ground(), own->m_stretch * anchors.own,
                    connected ? connected->m_stretch * anchors.connected : anchors.connected};
    if (!m_handle || m_handle->GetCollideConnected() != collideConnected ||
        glm::distance(ends.ownAnchor, m_ends.ownAnchor) > kAnchorTolerance ||
        glm::distance(ends.connectedAnchor, m_ends.connectedAnchor) > kAnchorTolerance) {
        Release();
        // Create reads m_ends, so it must be set before Build.
        m_ends = ends;
        Build(ends);
    }
    Tune(*m_handle);
    // Comes last, because CurrentAnchors and Tune ask whether the body was teleported since the
    // step before.
    m_knownTeleports = own->m_teleports;
}

template <class Definition>
void Joint::Create(Definition& definition, b2Body* first, b2Body* second) {
    definition.bodyA = first;
    definition.bodyB = second;
    definition.collideConnected = collideConnected;
    // A mouse joint's definition has a target instead of local anchors. The others get theirs in
    // the order of the bodies, which differs: a wheel joint puts its own body first, a hinge the
    // connected one.
    if constexpr (requires { definition.localAnchorA; }) {
        const bool isOwnFirst = first == m_ends.own;
        definition.localAnchorA = ToBox2D(isOwnFirst ? m_ends.ownAnchor : m_ends.connectedAnchor);
        definition.localAnchorB = ToBox2D(isOwnFirst ? m_ends.connectedAnchor : m_ends.ownAnchor);
    }
    GetSpace().CreateJoint(definition, m_handle);
}

void Motor::Describe(Schema<Motor>& schema) {
    schema.Field("speed", &Motor::speed).Field("maxTorque", &Motor::maxTorque);
}

void WheelJoint::Describe(Schema<WheelJoint>& schema) {
    schema.Inherit<Joint>()
        .Field("anchor", &WheelJoint::anchor)
        .Field("frequency", &WheelJoint::frequency)
        .Field("damping", &WheelJoint::damping)
        .Field("travel", &WheelJoint::travel)
        .Field("useMotor", &WheelJoint::useMotor)
        .Field("motor", &WheelJoint::motor);
}

void WheelJoint::OnBound() {
    // An anchor left unset becomes the place of the connected body at this moment. From then on it
    // counts as set, also for a later partner.
    if (anchor || !connectedBody) return;
    anchor = Vec2(GetTransform().InverseTransformPoint(connectedBody->GetTransform().Position()));
}

void WheelJoint::Build(const Ends& ends) {
    b2WheelJointDef definition;
    // The axis is in the space of the first body, so the own body must come first for the wheel to
    // slide along that body's up direction.
    definition.localAxisA = {0.0f, 1.0f};
    Create(definition, ends.own, ends.connected);
}

void WheelJoint::Tune(b2Joint& joint) {
    auto& wheel = static_cast<b2WheelJoint&>(joint);
    SetSpring(wheel, OwnBody().Mass(), frequency, damping);
    Drive(wheel, useMotor, motor);
    // A travel of 0 or less means no limit, not a locked wheel.
    wheel.EnableLimit(travel > 0.0f);
    if (travel > 0.0f) wheel.SetLimits(-travel, travel);
}

void Hinge::Describe(Schema<Hinge>& schema) {
    schema.Inherit<Joint>()
        .Field("anchor", &Hinge::anchor)
        .Field("connectedAnchor", &Hinge::connectedAnchor)
        .Field("limits", &Hinge::limits)
        .Field("useMotor", &Hinge::useMotor)
        .Field("motor", &Hinge::motor)
        .Field("useSpring", &Hinge::useSpring)
        .Field("spring", &Hinge::spring);
}

void Hinge::OnBound() {
    // The relative angle that counts as zero for the spring and the limits. With the own body at
    // 30 and the other at 10 degrees it is 20.
    m_restAngle = OwnBody().Angle() - (connectedBody ? connectedBody->Angle() : 0.0f);
    PinWhereItIs();
}

void Hinge::PinWhereItIs() {
    const Vec3 pin = GetTransform().TransformPoint(WithZ(anchor, 0.0f));
    m_pin = connectedBody ? connectedBody->GetTransform().InverseTransformPoint(pin) : pin;
}

Joint::Anchors Hinge::CurrentAnchors() {
    // A hinge on the ground takes its pin along, or the old pin would drag the teleported body
    // back.
    if (!connectedBody && WasTeleported()) PinWhereItIs();
    return {anchor, connectedAnchor.value_or(m_pin)};
}

void Hinge::Build(const Ends& ends) {
    const float angle = (ends.own->GetAngle() - ends.connected->GetAngle()) * kRadToDeg;
    b2RevoluteJointDef definition;
    // Box2D's angles count full turns and the rest angle does not, so the nearest equivalent is
    // used. With a rest angle of 20 and bodies 390 apart, the reference is 380 and the joint
    // starts at 10, not 370.
    definition.referenceAngle = (angle - DeltaAngle(m_restAngle, angle)) * kDegToRad;
    Create(definition, ends.connected, ends.own);
}

void Hinge::Tune(b2Joint& joint) {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    // A motor that aims for the rest angle with a spring's torque is stable however light the body is.
    const float angle = hinge.GetJointAngle();
    // At 0.2 radians and a spring of 50, it turns back at 2 radians a second with a torque of up
    // to 10.
    const Motor springBack{-angle * kHingeReturnRate * kRadToDeg, std::abs(angle) * spring};
    Drive(hinge, useMotor || useSpring, useMotor ? motor : springBack);
    hinge.EnableLimit(limits.has_value());
    // The limits may be given in either order, but Box2D asserts that the lower comes first: (45,
    // -30) becomes -30 to 45.
    if (limits) hinge.SetLimits(std::min(limits->x, limits->y) * kDegToRad, std::max(limits->x, limits->y) * kDegToRad);
}

void DistanceJoint::Describe(Schema<DistanceJoint>& schema) {
    schema.Inherit<Joint>()
        .Field("anchor", &DistanceJoint::anchor)
        .Field("connectedAnchor", &DistanceJoint::connectedAnchor)
        .Field("distance", &DistanceJoint::distance)
        .Field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly);
}

// Leaves the lengths to Tune, which BeginStep calls right after.
void DistanceJoint::Build(const Ends& ends) {
    b2DistanceJointDef definition;
    Create(definition, ends.connected, ends.own);
}

void DistanceJoint::Tune(b2Joint& joint) {
    auto& rod = static_cast<b2DistanceJoint&>(joint);
    // Twice the slop at least, so that the shortest length of a rope stays below its longest.
    const float longest = std::max(2.0f * b2_linearSlop, distance);
    const float shortest = maxDistanceOnly ? b2_linearSlop : longest;
    // Setting a limit clears the impulse that Box2D has stored for it, so unchanged lengths are
    // left alone.
    if (rod.GetMinLength() == shortest && rod.GetMaxLength() == longest) return;
    rod.SetLength(longest);
    // When a rod of 5 shrinks to 3, a maximum of 3 set first would be raised to the old minimum of
    // 5.
    rod.SetMinLength(0.0f);  // Each limit is clamped by the other.
    rod.SetMaxLength(longest);
    rod.SetMinLength(shortest);
}

void TargetJoint::Describe(Schema<TargetJoint>& schema) {
    schema.Field("anchor", &TargetJoint::anchor)
        .Field("frequency", &TargetJoint::frequency)
        .Field("damping", &TargetJoint::damping)
        .Field("maxForce", &TargetJoint::maxForce);
}

Vec2 TargetJoint::Target() const {
    return m_target.value_or(GetTransform().TransformPoint(WithZ(anchor, 0.0f)));
}

void TargetJoint::SetTarget(Vec2 target) {
    if (!IsFinite(target)) return Log::Error("Ignored a target that is not finite on {}", GetObject().Path());
    m_target = target;
}

void TargetJoint::OnDisable() {
    Joint::OnDisable();
    // Enabled again, the joint holds the body where it then is instead of pulling it to the old
    // target.
    m_target.reset();
}

void TargetJoint::Build(const Ends& ends) {
    b2MouseJointDef definition;
    // Box2D also takes this point as the spot where the body is held, so it must be the anchor's
    // present place. Tune sets the real target afterwards.
    definition.target = ends.own->GetWorldPoint(ToBox2D(ends.ownAnchor));
    Create(definition, ends.connected, ends.own);
}

void TargetJoint::Tune(b2Joint& joint) {
    auto& pull = static_cast<b2MouseJoint&>(joint);
    SetSpring(pull, OwnBody().Mass(), frequency, damping);
    pull.SetMaxForce(maxForce);
    // Without a target of its own the joint keeps holding the point from Build, until a teleport
    // moves that point along with the body.
    if (m_target || WasTeleported()) pull.SetTarget(ToBox2D(Target()));
}

}  // namespace engine
