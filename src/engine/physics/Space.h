#pragma once

// Internal to the physics module: only its .cpp files include this, and with it Box2D.

#include <box2d/box2d.h>

#include <array>
#include <span>

#include "engine/core/Layers.h"
#include "engine/core/Service.h"
#include "engine/physics/Notices.h"
#include "engine/physics/PhysicsPart.h"

namespace engine {

class Joint;
class RigidBody;

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 ToVec2(b2Vec2 v) {
    return {v.x, v.y};
}
inline Shape& ShapeOf(b2Fixture& fixture) {
    return *reinterpret_cast<Shape*>(fixture.GetUserData().pointer);
}

/// The direction of a transform in the picture's plane, in -180..180 degrees.
float PlanarAngle(const Transform& transform);

/// One Box2D world with the components that live in it. No game code runs inside the world's step, so handlers may
/// change anything. Nothing ever sleeps, so nothing needs waking.
class Space : public System, private b2ContactFilter, private b2DestructionListener {
public:
    Space();

    b2World& World() { return m_world; }
    /// What joints to the world hold on to.
    b2Body& Ground() { return *m_ground; }
    int StepCount() const { return m_stepCount; }

    /// Refreshes every part that has changed.
    void Sync();
    void Enqueue(PhysicsPart& part);

    void Add(RigidBody& body);
    void Remove(RigidBody& body) { std::erase(m_bodies, &body); }
    void InvalidateBodyOrder() { m_areBodiesSorted = false; }
    void Add(Joint& joint) { m_joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(m_joints, &joint); }
    void AddTrigger(Shape& shape) { m_triggers.push_back(&shape); }
    void RemoveTrigger(Shape& shape) { std::erase(m_triggers, &shape); }
    void Forget(const Shape& shape) { m_notices.Forget(shape); }

    /// Makes a joint whose `handle` turns null when one of its bodies is destroyed.
    void CreateJoint(b2JointDef& definition, b2Joint*& handle);
    void DestroyJoint(b2Joint*& handle);

    LayerMask CollisionMask(int layer) const { return m_matrix[layer]; }
    void SetCollisionMask(int layer, LayerMask mask);

    /// The shapes that overlap the probe, lowest z first. Valid until the next query.
    std::span<Shape* const> Overlap(const b2Shape& probe, LayerMask mask);
    std::span<Shape* const> OverlapCircle(Vec2 center, float radius, LayerMask mask);

private:
    SystemOrder Order() const override { return SystemOrder::Physics; }
    void OnPhysicsStep() override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    static void RefreshAll(std::vector<Ref<PhysicsPart>>& parts);
    void SortBodies();
    bool MayMeet(const Shape& a, const Shape& b) const;
    void RecordContacts();
    void RecordOverlaps(Shape& trigger, b2Fixture& fixture);

    b2World m_world;
    b2Body* m_ground;
    std::array<LayerMask, kLayerCount> m_matrix;
    std::vector<RigidBody*> m_bodies;  ///< Parents before their children.
    std::vector<Joint*> m_joints;
    std::vector<Shape*> m_triggers;
    std::vector<Ref<PhysicsPart>> m_pendingBodies;
    std::vector<Ref<PhysicsPart>> m_pendingShapes;
    std::vector<Shape*> m_found;
    Notices m_notices;
    int m_stepCount = 0;
    bool m_areBodiesSorted = true;
};

class Space2D final : public Space {};
class Space3D final : public Space {};

}  // namespace engine
