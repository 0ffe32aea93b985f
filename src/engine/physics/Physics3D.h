#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"

// The 3D bodies move in the picture's plane and keep their z. They have a space of their own, in which all layers
// collide, and never meet a 2D collider or query.

namespace engine {

class Body3D final : public RigidBody {
public:
    bool UsesGravity() const { return GravityScale() != 0.0f; }
    void SetUseGravity(bool usesGravity) { SetGravityScale(usesGravity ? 1.0f : 0.0f); }

    /// A force for one step that fades to nothing at `radius`. It pushes as if it came from `lift` units below the
    /// centre, which throws things upwards.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0.0f);

private:
    Space& GetSpace() const override;
};

class BoxCollider3D final : public Shape {
public:
    static void Describe(Schema<BoxCollider3D>& schema);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Change(m_size, size); }
    Body3D* AttachedBody() const;
    Vec2 ClosestPoint(Vec2 worldPoint) const;

private:
    Space& GetSpace() const override;
    Geometry GetGeometry() const override;

    Vec2 m_size{1.0f};
    mutable std::array<Vec2, 4> m_corners;
};

/// In the plane a ball joint is a hinge too.
class HingeJoint3D final : public Hinge {
    Space& GetSpace() const override;
};

struct Collision3D {
    BoxCollider3D& other;
    BoxCollider3D& own;
    Vec2 point;
};

namespace Physics3D {

/// Triggers included.
std::vector<BoxCollider3D*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());

}  // namespace Physics3D
}  // namespace engine
