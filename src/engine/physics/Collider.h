#pragma once

#include <array>
#include <glm/mat3x2.hpp>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsPart.h"

namespace engine {

class Body;
class RigidBody;

/// What 2D and 3D colliders share. A shape belongs to the nearest body on or above its object, or stands fixed
/// without one, and follows its transform and layer. Its measures are in the object's local space.
class Shape : public PhysicsPart {
public:
    static void Describe(Schema<Shape>& schema);

    /// A trigger stops nothing, and reports what overlaps it.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { Change(m_isTrigger, isTrigger); }
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { Change(m_offset, offset); }
    float Friction() const { return m_friction; }
    void SetFriction(float friction) { Change(m_friction, friction); }
    /// From 0 (none) to 1 (loses no speed).
    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness) { Change(m_bounciness, bounciness); }

    /// The layer of its object.
    int Layer() const;
    /// Right at any time, also while the shape is out of the world.
    Bounds WorldBounds() const;
    /// Lets this one pair pass through each other unnoticed.
    void IgnoreCollision(Shape& other, bool isIgnored = true);

    int WakeOrder() const override { return PhysicsPart::WakeOrder() + 1; }

protected:
    struct Geometry {
        enum class Kind { Circle, Polygon, Line } kind;
        std::span<const Vec2> points = {};
        float radius = 0.0f;
    };
    virtual Geometry GetGeometry() const = 0;

    RigidBody* FindBody() const;
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        m_needsRebuild = true;
        Invalidate();
    }

private:
    friend class Notices;
    friend class RigidBody;
    friend class Space;

    void OnWake() override;
    void OnEnable() override { Reattach(); }
    void OnDisable() override { Detach(); }
    void OnDestroy() override;
    void OnParentChanged() override { Reattach(); }
    void OnLayerChanged() override { Refilter(); }

    void Refresh() override;
    void Reattach();
    void Attach();
    void Detach();
    void Refilter();
    void FollowWithStand();
    void Build();
    void RemoveFixtures();
    bool IsInWorld() const;
    bool Ignores(const Shape& other) const;

    Vec2 m_offset{0.0f};
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;
    bool m_isTrigger = false;

    Ref<RigidBody> m_body;
    b2Body* m_stand = nullptr;  ///< The fixed body of a shape that has no other.
    std::vector<b2Fixture*> m_fixtures;
    glm::mat3x2 m_placement{1.0f};  ///< From local space to the body's, as built.
    std::vector<Ref<Shape>> m_ignored;
    int m_firstStep = 0;
    bool m_hasMoved = false;  ///< Without a body, after its first step.
    bool m_needsAttach = true;
    bool m_needsRebuild = true;
};

/// A shape in the 2D space.
class Collider : public Shape {
public:
    Body* AttachedBody() const;
    /// By geometry alone, whether or not the collider is in the world.
    bool Contains(Vec2 worldPoint) const;
};

/// The corners of a box around the origin, counter-clockwise.
std::array<Vec2, 4> BoxCorners(Vec2 size);

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Change(m_size, size); }

private:
    Geometry GetGeometry() const override;

    Vec2 m_size{1.0f};
    mutable std::array<Vec2, 4> m_corners;
};

/// Stays round under an uneven scale, of which it takes the larger side.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Change(m_radius, radius); }

private:
    Geometry GetGeometry() const override { return {.kind = Geometry::Kind::Circle, .radius = m_radius}; }

    float m_radius = 0.5f;
};

/// A collider given by a list of points.
class PathCollider : public Collider {
public:
    static void Describe(Schema<PathCollider>& schema);

    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { Change(m_points, std::move(points)); }

private:
    std::vector<Vec2> m_points;
};

/// A filled outline of either winding, which may be concave.
class PolygonCollider final : public PathCollider {
    Geometry GetGeometry() const override { return {Geometry::Kind::Polygon, Points()}; }
};

/// An open line that is solid from both sides. Wheels roll over its points, and from its end onto the next line,
/// without a bump, which makes it the collider for ground. Two lines do not stop each other.
class EdgeCollider final : public PathCollider {
    Geometry GetGeometry() const override { return {Geometry::Kind::Line, Points()}; }
};

}  // namespace engine
