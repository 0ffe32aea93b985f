/*
 * Ties a Transform to a Box2D body and keeps velocity, mass settings and requested moves on this
 * side. Most setters just record a value; what affects type or mass raises m_needsMass, which
 * Refresh turns into mass data and a guide joint. Around the physics step, BeginStep hands
 * velocities and moves to Box2D, and EndStep takes the result back. m_knownPosition and
 * m_knownAngle hold the last pose both sides agreed on, by which FollowTransform recognises a move
 * made from outside.
 */
#include "engine/physics/Body.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Space.h"

namespace engine {
namespace {

constexpr float kLightestMass = 1e-4f;
/// Keeps the inertia clear of zero once Box2D has moved it from the origin to the centre of mass.
constexpr float kLeastInertiaPerMass = 1e-3f;
/// Just under what Box2D lets a body cover in one step.
constexpr float kLongestMove = 0.99f * b2_maxTranslation;
constexpr float kWidestTurn = 0.99f * b2_maxRotation;

/// The mass of the solid fixtures at density 1, with the inertia about their centre.
b2MassData SolidMass(b2Body& body) {
    b2MassData sum{0.0f, {0.0f, 0.0f}, 0.0f};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1.0f);
        sum = {sum.mass + part.mass, sum.center + part.mass * part.center, sum.I + part.I};
    }
    if (sum.mass <= 0.0f) return {1.0f, {0.0f, 0.0f}, 1.0f};
    sum.center *= 1.0f / sum.mass;
    // Moves the inertia from the body's origin to the centre of mass. Two parts of mass 1 at x = 0
    // and x = 2 have their centre at 1, so 2 * 1 is taken off.
    sum.I -= sum.mass * sum.center.LengthSquared();
    return sum;
}

}  // namespace

ENGINE_TYPE(Body);

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("type", &RigidBody::m_type)
        .Field("simulated", &RigidBody::m_isSimulated)
        .Field("freeze", &RigidBody::m_constraints)
        .Field("fast", &RigidBody::m_isFast)
        .Field("mass", &RigidBody::m_mass)
        .Field("centerOfMass", &RigidBody::m_centerOfMass)
        .Field("gravityScale", &RigidBody::m_gravityScale)
        .Field("drag", &RigidBody::m_drag)
        .Field("angularDrag", &RigidBody::m_angularDrag);
}

void RigidBody::SetType(BodyType type) {
    if (std::exchange(m_type, type) == type) return;
    if (type != BodyType::Dynamic) Stop();
    InvalidateMass();
}

void RigidBody::SetSimulated(bool isSimulated) {
    if (std::exchange(m_isSimulated, isSimulated) != isSimulated) Invalidate();
}

void RigidBody::SetConstraints(Freeze constraints) {
    if (std::exchange(m_constraints, constraints) == constraints) return;
    // Set again under the new constraints, which zeroes what has just been frozen.
    SetVelocity(m_velocity);
    SetAngularVelocity(m_angularVelocity);
    InvalidateMass();
}

void RigidBody::SetRotationFrozen(bool isFrozen) {
    SetConstraints((m_constraints & Freeze::Position) | (isFrozen ? Freeze::Rotation : Freeze::None));
}

void RigidBody::SetMass(float mass) {
    if (Accepts(Vec2(mass)) && std::exchange(m_mass, mass) != mass) InvalidateMass();
}

Vec2 RigidBody::CenterOfMass() const {
    if (m_centerOfMass || !m_handle) return m_centerOfMass.value_or(Vec2(0.0f));
    GetSpace().Sync();
    return ToVec2(m_handle->GetLocalCenter());
}

void RigidBody::SetCenterOfMass(Vec2 center) {
    if (Accepts(center) && std::exchange(m_centerOfMass, center) != center) InvalidateMass();
}

void RigidBody::SetGravityScale(float scale) {
    if (Accepts(Vec2(scale))) m_gravityScale = scale;
}

Vec2 RigidBody::Position() const {
    return GetTransform().Position2D();
}
void RigidBody::SetPosition(Vec2 position) {
    // Changes only the Transform. FollowTransform later sees the difference and puts the Box2D
    // body there in a jump, whereas MovePosition gives it a speed.
    GetTransform().SetPosition2D(position);
}
float RigidBody::Angle() const {
    return PlanarAngle(GetTransform());
}

void RigidBody::SetAngle(float degrees) {
    GetTransform().SetRotation(AboutZ(degrees - Angle()) * GetTransform().Rotation());
}

void RigidBody::MovePosition(Vec2 position) {
    if (IsLive() && Accepts(position)) m_moveTo = position;
}

void RigidBody::MoveRotation(float degrees) {
    if (IsLive() && Accepts(Vec2(degrees))) m_turnTo = degrees;
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (!Accepts(velocity)) return;
    m_velocity = {IsFrozen(Freeze::X) ? 0.0f : velocity.x, IsFrozen(Freeze::Y) ? 0.0f : velocity.y};
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (Accepts(Vec2(degreesPerSecond))) m_angularVelocity = IsRotationFrozen() ? 0.0f : degreesPerSecond;
}

void RigidBody::Stop() {
    m_velocity = Vec2(0.0f);
    m_angularVelocity = 0.0f;
}

void RigidBody::AddImpulse(Vec2 impulse) {
    // Goes into m_velocity, as BeginStep overwrites the velocity that Box2D holds. An impulse of 6
    // on a mass of 2 adds 3.
    if (PrepareForPush()) SetVelocity(m_velocity + impulse / m_handle->GetMass());
}

void RigidBody::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    if (!PrepareForPush()) return;
    AddImpulse(impulse);
    AddAngularImpulse(b2Cross(ToBox2D(worldPoint) - m_handle->GetWorldCenter(), ToBox2D(impulse)));
}

void RigidBody::AddAngularImpulse(float impulse) {
    if (!PrepareForPush() || IsRotationFrozen()) return;
    // Box2D reports the inertia about the body's origin, but the spin is about the centre of mass:
    // 6, with a mass of 2 and the centre 1 away, leaves 4. A frozen rotation has no inertia to
    // divide by, hence the return above.
    const float inertia = m_handle->GetInertia() - m_handle->GetMass() * m_handle->GetLocalCenter().LengthSquared();
    SetAngularVelocity(m_angularVelocity + impulse / inertia * kRadToDeg);
}

void RigidBody::AddForce(Vec2 force) {
    // One physics step's worth, so a lasting force must be added in every step.
    AddImpulse(force * Time::kPhysicsStep);
}
void RigidBody::AddTorque(float torque) {
    AddAngularImpulse(torque * Time::kPhysicsStep);
}

bool RigidBody::PrepareForPush() {
    if (!IsLive()) return false;
    // Changes of type or mass may still be waiting, and both the check below and the callers read
    // them from Box2D.
    GetSpace().Sync();
    return m_handle->GetType() == b2_dynamicBody;
}

bool RigidBody::Accepts(Vec2 value) const {
    if (!IsFinite(value)) Log::Error("Ignored a value that is not finite on the body of {}", GetObject().Path());
    return IsFinite(value);
}

void RigidBody::OnWake() {
    b2BodyDef definition;
    definition.enabled = false;
    definition.bullet = m_isFast;
    m_handle = GetSpace().World().CreateBody(&definition);
    GetSpace().Add(*this);
    WatchTransform();
    OnParentChanged();
    ReattachColliders();
}

void RigidBody::OnDestroy() {
    // Must come before DestroyBody, which frees the fixtures still on the body.
    ReattachColliders();
    GetSpace().Remove(*this);
    GetSpace().World().DestroyBody(std::exchange(m_handle, nullptr));
}

void RigidBody::OnParentChanged() {
    const Transform* parent = GetTransform().Parent();
    m_carrier = parent ? parent->GetInParents<RigidBody>() : nullptr;
    GetSpace().InvalidateBodyOrder();
    Invalidate();
}

void RigidBody::ReattachColliders() const {
    for (Shape* shape : GetAllInChildren<Shape>(Inactive::Include)) shape->Reattach();
}

void RigidBody::InvalidateMass() {
    m_needsMass = true;
    Invalidate();
}

void RigidBody::Refresh() {
    if (!m_handle) return;
    FollowTransform();
    m_handle->SetEnabled(IsLive());
    if (std::exchange(m_needsMass, false)) {
        RefreshMass();
        RefreshGuide();
    }
}

void RigidBody::FollowTransform() {
    const Vec2 position = Position();
    const float angle = Angle();
    const Mat4& matrix = GetTransform().Matrix();
    // The matrix columns with the rotation taken out, which leaves scale and shear. This comes
    // before the early return because the scale can change while the pose stays.
    m_stretch = {Rotated(Vec2(matrix[0]), -angle), Rotated(Vec2(matrix[1]), -angle)};
    if (position == m_knownPosition && angle == m_knownAngle) return;

    // Box2D counts whole turns, and a hinge's limits depend on them.
    const float turn = DeltaAngle(m_handle->GetAngle() * kRadToDeg, angle) * kDegToRad;
    // A body at 370 degrees whose Transform says 20 turns by 10 to 380, not back to 20.
    m_handle->SetTransform(ToBox2D(position), m_handle->GetAngle() + turn);
    m_knownPosition = position;
    m_knownAngle = angle;
    ++m_teleports;
    // The old joint is anchored where the body was, and would pull it back.
    RefreshGuide();
}

void RigidBody::RefreshMass() {
    const bool isImmovable = m_type == BodyType::Kinematic || IsFrozen(Freeze::All);
    m_handle->SetType(m_type == BodyType::Static ? b2_staticBody : isImmovable ? b2_kinematicBody : b2_dynamicBody);
    m_handle->SetFixedRotation(IsRotationFrozen());

    const b2MassData solid = SolidMass(*m_handle);
    const b2Vec2 center = m_centerOfMass ? ToBox2D(*m_centerOfMass) : solid.center;
    const float mass = std::max(m_mass, kLightestMass);
    // The fixtures give the spread and m_mass the amount. A 2 by 2 box has 2/3 per unit of mass,
    // so a mass of 3 centred 1 from the origin gets 3 * (2/3 + 1) = 5.
    const float inertiaPerMass = std::max(solid.I / solid.mass, kLeastInertiaPerMass * (1.0f + center.LengthSquared()));
    const b2MassData data{mass, center, mass * (inertiaPerMass + center.LengthSquared())};
    // Comes last, because a change of type or fixed rotation makes Box2D work out the mass from
    // the fixtures again.
    m_handle->SetMassData(&data);
}

void RigidBody::RefreshGuide() {
    Space& space = GetSpace();
    space.DestroyJoint(m_guide);
    if (m_handle->GetType() != b2_dynamicBody) return;
    if (IsFrozen(Freeze::Position)) {
        b2RevoluteJointDef pin;
        pin.Initialize(&space.Ground(), m_handle, m_handle->GetPosition());
        space.CreateJoint(pin, m_guide);
    } else if (IsFrozen(Freeze::X) || IsFrozen(Freeze::Y)) {
        // A wheel joint lets the body slide along the free axis and still turn, where a prismatic
        // joint would lock the rotation too.
        b2WheelJointDef rail;
        const b2Vec2 freeAxis = IsFrozen(Freeze::X) ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f);
        rail.Initialize(&space.Ground(), m_handle, m_handle->GetWorldCenter(), freeAxis);
        space.CreateJoint(rail, m_guide);
    }
}

bool RigidBody::IsPassenger() const {
    const bool movesItself = m_moveTo || m_turnTo || m_velocity != Vec2(0.0f) || m_angularVelocity != 0.0f;
    return m_handle->GetType() == b2_staticBody || (m_handle->GetType() == b2_kinematicBody && !movesItself);
}

void RigidBody::BeginStep() {
    if (!IsLive()) return;
    // Gravity and drag would bend the speed that ApplyMoves sets, and the body would miss its
    // target.
    m_handle->SetGravityScale(m_moveTo ? 0.0f : m_gravityScale);
    m_handle->SetLinearDamping(m_moveTo ? 0.0f : m_drag);
    m_handle->SetAngularDamping(m_turnTo ? 0.0f : m_angularDrag);
    m_handle->SetLinearVelocity(ToBox2D(m_velocity));
    m_handle->SetAngularVelocity(m_angularVelocity * kDegToRad);
    ApplyMoves();

    // What hangs from a passenger or lies on it must feel the carrier's speed.
    if (const RigidBody* carrier = m_carrier; carrier && carrier->IsLive() && IsPassenger()) {
        // Reads the carrier's velocity for this step, so carriers must go first. A carrier turning
        // at 2 radians per second adds a speed of 6 at a distance of 3.
        m_handle->SetLinearVelocity(carrier->m_handle->GetLinearVelocityFromWorldPoint(m_handle->GetPosition()));
        m_handle->SetAngularVelocity(carrier->m_handle->GetAngularVelocity());
    }
}

// What is too far for one step is jumped, and the rest is travelled.
void RigidBody::ApplyMoves() {
    if (m_moveTo) {
        const Vec2 way = (*m_moveTo - m_knownPosition) * Vec2(!IsFrozen(Freeze::X), !IsFrozen(Freeze::Y));
        const Vec2 travel = ClampLength(way, kLongestMove);
        // With Box2D's usual limit of 2, a way of 5 jumps 3.02 and travels 1.98, so one step
        // covers it all.
        if (travel != way) m_handle->SetTransform(ToBox2D(m_knownPosition + way - travel), m_handle->GetAngle());
        m_handle->SetLinearVelocity(ToBox2D(travel / Time::kPhysicsStep));
    }
    if (m_turnTo) {
        const float way = DeltaAngle(m_knownAngle, *m_turnTo) * kDegToRad;
        const float travel = Clamp(way, -kWidestTurn, kWidestTurn);
        if (travel != way) m_handle->SetTransform(m_handle->GetPosition(), m_handle->GetAngle() + way - travel);
        m_handle->SetAngularVelocity(travel / Time::kPhysicsStep);
    }
}

void RigidBody::EndStep() {
    if (IsLive() && IsPassenger()) {
        // A passenger's Transform is not written, since its parent carries it along. Invalidating
        // lets FollowTransform take out any difference from the pose in Box2D.
        m_knownPosition = ToVec2(m_handle->GetPosition());
        m_knownAngle = DeltaAngle(0.0f, m_handle->GetAngle() * kRadToDeg);
        if (m_carrier) Invalidate();
    } else if (IsLive()) {
        // The speed of a requested move ends with the move; otherwise the solver's result,
        // contacts included, carries into the next step.
        SetVelocity(m_moveTo ? Vec2(0.0f) : ToVec2(m_handle->GetLinearVelocity()));
        SetAngularVelocity(m_turnTo ? 0.0f : m_handle->GetAngularVelocity() * kRadToDeg);
        WriteTransform();
    }
    m_moveTo.reset();
    m_turnTo.reset();
}

void RigidBody::WriteTransform() {
    SetPosition(ToVec2(m_handle->GetPosition()));
    SetAngle(m_handle->GetAngle() * kRadToDeg);
    // Read back from the Transform, as rounding on the way through it would otherwise look like a
    // move from outside and cause a jump.
    m_knownPosition = Position();
    m_knownAngle = Angle();
}

}  // namespace engine
