/*
 * Runs one Box2D world and keeps it in line with the components. Changed parts queue up through
 * Invalidate and Enqueue, and Sync refreshes them before a step or an overlap query. A step syncs,
 * lets bodies and joints prepare, advances the world, reads the results back and gathers touching
 * pairs. Notices are sent last, when the world may be changed again. Box2D calls back into the
 * space to filter contacts and to report joints that die with a body.
 */
#include "engine/physics/Space.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Visits each fixture near the box; a line once for each of its segments there.
template <class Visit>
void ForEachNear(const b2World& world, const b2AABB& box, Visit visit) {
    // Asks the broad phase itself because the world's own query does not tell which child was
    // found. Its boxes are enlarged, so visitors must still test the exact shapes.
    struct Query {
        const b2BroadPhase& broadPhase;
        Visit& visit;
        bool QueryCallback(int proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            visit(*proxy->fixture, proxy->childIndex);
            return true;
        }
    } query{world.GetContactManager().m_broadPhase, visit};
    query.broadPhase.Query(&query, box);
}

bool Overlaps(const b2Shape& shape, int child, const b2Transform& pose, const b2Fixture& other, int otherChild) {
    return b2TestOverlap(&shape, child, other.GetShape(), otherChild, pose, other.GetBody()->GetTransform());
}

// A root has depth 0, its grandchild 2.
int Depth(const Transform& transform) {
    return transform.Parent() ? 1 + Depth(*transform.Parent()) : 0;
}

}  // namespace

float PlanarAngle(const Transform& transform) {
    const Vec3 up = transform.Up();  // Unlike the right vector, it survives a flip about the y axis.
    // Turns the up vector a quarter clockwise: (0, 1) gives angle 0, and (-1, 0) gives 90.
    return AngleOf({up.y, -up.x});
}

Space& PhysicsPart::GetSpace() const {
    return Service<Space2D>();
}

void PhysicsPart::Invalidate() {
    // The flag keeps a part from being queued twice before its Refresh. Changes made before it
    // wakes are not queued.
    if (HasWoken() && !std::exchange(m_isPending, true)) GetSpace().Enqueue(*this);
}

Space::Space() : m_world({0.0f, kGravity}) {
    // A default definition makes a static body.
    const b2BodyDef fixed;
    m_ground = m_world.CreateBody(&fixed);
    m_world.SetAllowSleeping(false);
    m_world.SetContactFilter(this);
    m_world.SetDestructionListener(this);
    m_matrix.fill(LayerMask::All());
}

// Joints, like everything that is not a body, go with the shapes.
void Space::Enqueue(PhysicsPart& part) {
    (part.IsBody() ? m_pendingBodies : m_pendingShapes).emplace_back(&part);
}

void Space::Sync() {
    RefreshAll(m_pendingBodies);
    RefreshAll(m_pendingShapes);
    RefreshAll(m_pendingBodies);  // Those whose mass the shapes have changed.
}

void Space::RefreshAll(std::vector<Ref<PhysicsPart>>& parts) {
    for (PhysicsPart* part : parts) {
        // The part was destroyed while it waited.
        if (!part) continue;
        // A Refresh may queue parts in the other list, but growing this one would break the loop.
        part->Refresh();
        part->m_isPending = false;
    }
    parts.clear();
}

void Space::Add(RigidBody& body) {
    m_bodies.push_back(&body);
    InvalidateBodyOrder();
}

// Sorts only after a change. Ids break ties in depth, which keeps the order repeatable.
void Space::SortBodies() {
    if (std::exchange(m_areBodiesSorted, true)) return;
    for (RigidBody* body : m_bodies) body->m_depth = Depth(body->GetTransform());
    std::ranges::sort(m_bodies, {}, [](const RigidBody* body) { return std::pair(body->m_depth, body->InstanceId()); });
}

void Space::OnPhysicsStep() {
    Sync();
    SortBodies();
    for (RigidBody* body : m_bodies) body->BeginStep();
    for (Joint* joint : m_joints) joint->BeginStep();
    m_world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    ++m_stepCount;
    for (RigidBody* body : m_bodies) body->EndStep();
    RecordContacts();

    Sync();  // Passengers catch up with their carriers.
    for (Shape* trigger : m_triggers) {
        // The second Sync may have taken the trigger out of the world.
        if (!trigger->IsInWorld()) continue;
        for (b2Fixture* fixture : trigger->m_fixtures) RecordOverlaps(*trigger, *fixture);
    }
    m_notices.Send();
}

void Space::RecordContacts() {
    for (b2Contact* contact = m_world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose boxes overlap while the shapes are still apart.
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // One point stands for the whole contact. Box2D's normal points from fixture A to B, as
        // RecordContact expects.
        m_notices.RecordContact(ShapeOf(*contact->GetFixtureA()), ShapeOf(*contact->GetFixtureB()),
                                ToVec2(manifold.points[0]), ToVec2(manifold.normal));
    }
}

// Box2D's own sensors see dynamic bodies only, so triggers look around for themselves.
void Space::RecordOverlaps(Shape& trigger, b2Fixture& fixture) {
    const auto isScenery = [](const Shape& shape) { return shape.m_stand && !shape.m_hasMoved; };
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
        ForEachNear(m_world, fixture.GetAABB(child), [&](b2Fixture& near, int nearChild) {
            Shape& other = ShapeOf(near);
            // Shapes of one body never notice each other.
            if (near.GetBody() == fixture.GetBody() || (isScenery(trigger) && isScenery(other))) return;
            const b2Transform& pose = fixture.GetBody()->GetTransform();
            if (MayMeet(trigger, other) && Overlaps(*fixture.GetShape(), child, pose, near, nearChild)) {
                // Two triggers find each other twice; Notices drops the repeat.
                m_notices.RecordOverlap(trigger, other);
            }
        });
    }
}

// Reads only the row of `a`, which is enough because the matrix is symmetric.
bool Space::MayMeet(const Shape& a, const Shape& b) const {
    return m_matrix[a.Layer()].Contains(b.Layer()) && !a.Ignores(b);
}

bool Space::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && MayMeet(ShapeOf(*a), ShapeOf(*b));
}

// Writes the layer's column, then its row. With layer 2 and a mask of 2 and 5, rows 2 and 5 gain
// layer 2, the others lose it, and row 2 becomes the mask.
void Space::SetCollisionMask(int layer, LayerMask mask) {
    const std::uint32_t bit = LayerMask::Of(layer).bits;
    for (int other = 0; other < kLayerCount; ++other) {
        m_matrix[other] = (m_matrix[other].bits & ~bit) | (mask.Contains(other) ? bit : 0u);
    }
    m_matrix[layer] = mask;
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
        // Contacts that already exist keep their old verdict until they are refiltered.
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    }
}

void Space::CreateJoint(b2JointDef& definition, b2Joint*& handle) {
    // The joint remembers where its handle is stored, so the handle must not move while the joint
    // lives.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&handle);
    handle = m_world.CreateJoint(&definition);
}

void Space::DestroyJoint(b2Joint*& handle) {
    // Box2D does not call SayGoodbye for a joint destroyed directly, so the handle is cleared
    // here.
    if (handle) m_world.DestroyJoint(std::exchange(handle, nullptr));
}

// Called when a joint goes down with one of its bodies; clears the owner's handle through the
// address that CreateJoint stored.
void Space::SayGoodbye(b2Joint* joint) {
    *reinterpret_cast<b2Joint**>(joint->GetUserData().pointer) = nullptr;
}

// The probe is given in world coordinates, hence the identity pose, and only its first child is
// tested. The result list is reused, so a query allocates only when it has to grow.
std::span<Shape* const> Space::Overlap(const b2Shape& probe, LayerMask mask) {
    Sync();
    m_found.clear();
    const b2Transform identity({0.0f, 0.0f}, b2Rot(0.0f));
    b2AABB box;
    probe.ComputeAABB(&box, identity, 0);
    // A NaN or infinite probe finds nothing.
    if (!box.IsValid()) return {};

    ForEachNear(m_world, box, [&](b2Fixture& near, int child) {
        Shape& shape = ShapeOf(near);
        if (mask.Contains(shape.Layer()) && Overlaps(probe, 0, identity, near, child)) m_found.push_back(&shape);
    });
    std::ranges::sort(m_found, {}, [](const Shape* shape) {
        return std::pair(shape->GetTransform().Position().z, shape->InstanceId());
    });
    // A line may be found once per segment. Sorting by z and id has put such repeats side by side,
    // as unique needs.
    m_found.erase(std::ranges::unique(m_found).begin(), m_found.end());
    return m_found;
}

std::span<Shape* const> Space::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    // A negative radius counts as positive, and 0 tests a single point.
    circle.m_radius = std::abs(radius);
    return Overlap(circle, mask);
}

}  // namespace engine
