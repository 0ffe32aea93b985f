/*
 * Turns a collider's geometry into Box2D fixtures and keeps them in step with its transform.
 * Setters only raise flags, and the next Refresh acts on them: it attaches the shape to the
 * nearest body, or to a fixed stand of its own, works out its placement in that body's space, and
 * calls Build if a flag or the placement demands it. Build passes the geometry to FixtureBuilder,
 * which leaves out what is too small for Box2D. The fixtures must be removed before their body or
 * stand is given up. World bounds and point tests use only the geometry and the transform.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Core.h"
#include "engine/math/Polygon.h"
#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

namespace engine {
namespace {

/// Box2D refuses anything finer, so a shape that is scaled down to a point is absent.
constexpr float kShortestSide = 2.0f * b2_linearSlop;
constexpr float kSmallestArea = 1e-3f;
/// Rounding alone, far from the origin, must not count as a shape moving on its body.
constexpr float kStretchTolerance = 1e-4f;
constexpr float kShiftTolerance = 4e-3f;

using Placement2D = glm::mat3x2;

// Undoes only the frame's turn and position and keeps its scale, since a Box2D body has none. With
// the frame at (3, 0) turned by 90 degrees and the transform at (3, 2), the shift (0, 2) becomes
// (2, 0).
Placement2D PlacementIn(const Transform& frame, const Transform& transform) {
    const float unturn = -PlanarAngle(frame);
    const Mat4& matrix = transform.Matrix();
    return {Rotated(Vec2(matrix[0]), unturn), Rotated(Vec2(matrix[1]), unturn),
            Rotated(transform.Position2D() - frame.Position2D(), unturn)};
}

// Refresh compares with the placement as last built, so slow creeping adds up until it passes a
// tolerance and forces a rebuild.
bool Differ(const Placement2D& a, const Placement2D& b) {
    return glm::distance(a[0], b[0]) > kStretchTolerance || glm::distance(a[1], b[1]) > kStretchTolerance ||
           glm::distance(a[2], b[2]) > kShiftTolerance;
}

// The first two columns are the images of the local x and y axes, so their lengths are the scales.
// Columns (0, 3) and (2, 0) give 3.
template <class Matrix>
float LargerScale(const Matrix& matrix) {
    return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
}

/// Makes the fixtures of one shape from geometry in its body's space.
struct FixtureBuilder {
    b2Body& body;
    b2FixtureDef definition;
    // The shape's own list. It must start out empty, because AddPolygon takes an empty list to
    // mean that no piece was large enough.
    std::vector<b2Fixture*>& fixtures;

    // CreateFixture clones the shape, so callers may pass a local one.
    void Add(const b2Shape& shape) {
        definition.shape = &shape;
        fixtures.push_back(body.CreateFixture(&definition));
    }

    void AddCircle(Vec2 center, float radius) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(center);
        circle.m_radius = radius;
        if (IsFinite(center) && radius > kShortestSide) Add(circle);
    }

    void AddPolygon(std::vector<Vec2> outline) {
        // Placed compares neighbours only, so an outline that repeats its first point at the end
        // loses the copy here.
        if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < kShortestSide) outline.pop_back();
        for (const std::vector<int>& piece : Polygon::ConvexPieces(outline, b2_maxPolygonVertices)) {
            std::vector<Vec2> corners;
            for (const int index : piece) corners.push_back(outline[index]);
            AddConvex(corners);
        }
        if (fixtures.empty() && !outline.empty()) AddFlattened(outline);
    }

    /// A shape that flips over is a mere line for a moment, and must not seem to leave the trigger it is in.
    void AddFlattened(std::span<const Vec2> outline) {
        // For points on one line, the farthest from any of them is one end, and the farthest from
        // that is the other. With x = 1, 4, 0 the searches find 4 and then 0.
        const auto farthestFrom = [&](Vec2 from) {
            return std::ranges::max(outline, {}, [from](Vec2 point) { return SqrLength(point - from); });
        };
        const Vec2 end = farthestFrom(outline.front());
        const std::array line{end, farthestFrom(end)};
        if (glm::distance(line[0], line[1]) > kShortestSide) AddLine(line);
    }

    // Takes at most b2_maxPolygonVertices corners, the limit AddPolygon gives to ConvexPieces.
    // More would overrun the array.
    void AddConvex(std::span<const Vec2> corners) {
        float perimeter = 0.0f;
        std::array<b2Vec2, b2_maxPolygonVertices> vertices;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            perimeter += glm::distance(corners[i], corners[(i + 1) % corners.size()]);
            vertices[i] = ToBox2D(corners[i]);
        }
        // For a long strip this means thinner than about the slop. If that is 0.005, a strip of 1
        // by 0.004 has an area of 0.004 against a limit of 0.00502 and is dropped, while 1 by 0.01
        // stays. Pieces without area must not reach Set, which asserts on them.
        const bool isSliver = Polygon::SignedArea(corners) < std::max(kSmallestArea, perimeter * b2_linearSlop / 2.0f);
        if (isSliver) return;
        b2PolygonShape polygon;
        polygon.Set(vertices.data(), static_cast<int>(corners.size()));
        Add(polygon);
    }

    /// A chain is smooth but one-sided, so there is one for each side. Each believes that it goes straight on
    /// beyond its ends, which hides the seam to the next line.
    void AddLine(std::span<const Vec2> points) {
        if (points.size() < 2) return;
        std::vector<b2Vec2> line;
        for (const Vec2& point : points) line.push_back(ToBox2D(point));
        for (int side = 0; side < 2; ++side) {
            b2ChainShape chain;
            // For the points (0, 0) and (1, 0) the imagined neighbours are (-1, 0) and (2, 0).
            chain.CreateChain(line.data(), static_cast<int>(line.size()), 2.0f * line[0] - line[1],
                              2.0f * line.back() - line[line.size() - 2]);
            Add(chain);
            std::ranges::reverse(line);
        }
    }
};

/// Leaves out the points that end up too near the one before.
std::vector<Vec2> Placed(std::span<const Vec2> points, Vec2 offset, const Placement2D& placement) {
    std::vector<Vec2> placed;
    for (const Vec2& local : points) {
        // The offset is added before the placement applies, so it scales and turns with the
        // object.
        const Vec2 point = placement * Vec3(local + offset, 1.0f);
        // Measured from the last point kept, so a run of tiny steps still yields a point once they
        // add up.
        const bool isApart = placed.empty() || glm::distance(point, placed.back()) > kShortestSide;
        if (IsFinite(point) && isApart) placed.push_back(point);
    }
    return placed;
}

}  // namespace

ENGINE_TYPE(BoxCollider);
ENGINE_TYPE(CircleCollider);
ENGINE_TYPE(PolygonCollider);
ENGINE_TYPE(EdgeCollider);

void Shape::Describe(Schema<Shape>& schema) {
    schema.Field("trigger", &Shape::m_isTrigger)
        .Field("offset", &Shape::m_offset)
        .Field("friction", &Shape::m_friction)
        .Field("bounciness", &Shape::m_bounciness);
}

int Shape::Layer() const {
    return GetObject().Layer();
}

Bounds Shape::WorldBounds() const {
    const Geometry geometry = GetGeometry();
    const auto inWorld = [this](Vec2 point) { return GetTransform().TransformPoint(WithZ(point + m_offset, 0.0f)); };
    // A path without points also ends up here. Its radius is 0, so it gives a box of no size at
    // its offset.
    if (geometry.points.empty()) {
        const float diameter = 2.0f * geometry.radius * LargerScale(GetTransform().Matrix());
        return Bounds::Around(inWorld(Vec2(0.0f)), {diameter, diameter, 0.0f});
    }
    Bounds bounds = Bounds::Around(inWorld(geometry.points.front()), Vec3(0.0f));
    for (const Vec2& point : geometry.points) bounds.Include(inWorld(point));
    return bounds;
}

void Shape::IgnoreCollision(Shape& other, bool isIgnored) {
    const auto pair = [isIgnored](Shape& shape, Shape* partner) {
        // Dropping the old entry first prevents duplicates, and dead references go with it.
        std::erase_if(shape.m_ignored, [partner](const Shape* known) { return !known || known == partner; });
        if (isIgnored) shape.m_ignored.emplace_back(partner);
    };
    pair(*this, &other);
    pair(other, this);
    Refilter();
}

bool Shape::Ignores(const Shape& other) const {
    return std::ranges::any_of(m_ignored, [&](const Shape* ignored) { return ignored == &other; });
}

RigidBody* Shape::FindBody() const {
    for (RigidBody* body : GetAllInParents<RigidBody>()) {
        // A body that has not woken has no handle yet but still counts. One that has woken and has
        // none is passed over in favour of the next above.
        const bool isGone = body->HasWoken() && !body->m_handle;
        if (!isGone && &body->GetSpace() == &GetSpace()) return body;
    }
    return nullptr;
}

bool Shape::IsInWorld() const {
    return IsRunning() && !GetObject().IsDoomed() && (!m_body || m_body->IsLive());
}

void Shape::OnWake() {
    // Lets FollowWithStand tell the placing of a new shape from a later move.
    m_firstStep = GetSpace().StepCount();
    WatchTransform();
}

void Shape::OnDestroy() {
    GetSpace().Forget(*this);
}

void Shape::Reattach() {
    Detach();
    Invalidate();
}

void Shape::Detach() {
    // Comes first, because destroying the stand frees its fixtures and would leave dangling
    // pointers in the list. It also tells the old body, still in m_body, that its mass is out of
    // date.
    RemoveFixtures();
    if (m_stand) GetSpace().World().DestroyBody(std::exchange(m_stand, nullptr));
    m_needsAttach = true;
}

void Shape::Attach() {
    m_body = FindBody();
    // The new body has no fixtures yet, even if the placement happens to equal the old one.
    m_needsRebuild = true;
    if (m_body) return;
    b2BodyDef fixed;
    fixed.position = ToBox2D(GetTransform().Position2D());
    fixed.angle = PlanarAngle(GetTransform()) * kDegToRad;
    m_stand = GetSpace().World().CreateBody(&fixed);
}

void Shape::Refilter() {
    for (b2Fixture* fixture : m_fixtures) fixture->Refilter();
}

void Shape::Refresh() {
    // The flags stay raised, so the work is done once the shape runs.
    if (!IsRunning()) return;
    if (std::exchange(m_needsAttach, false)) Attach();
    if (m_stand) FollowWithStand();

    // On a stand the frame is the shape's own transform, so moving or turning it only moves the
    // stand, and just a change of scale rebuilds the fixtures.
    const Placement2D placement = PlacementIn(m_stand ? GetTransform() : m_body->GetTransform(), GetTransform());
    if (std::exchange(m_needsRebuild, false) || Differ(placement, m_placement)) {
        m_placement = placement;
        Build();
    }
}

void Shape::FollowWithStand() {
    const b2Vec2 position = ToBox2D(GetTransform().Position2D());
    const float angle = PlanarAngle(GetTransform()) * kDegToRad;
    // An exact comparison is enough, as the stand holds the very values it was last given.
    if (position == m_stand->GetPosition() && angle == m_stand->GetAngle()) return;
    m_stand->SetTransform(position, angle);
    // A shape that woke at step 10 and is moved while the count is still 10 has not moved. At 11
    // it has.
    m_hasMoved = GetSpace().StepCount() > m_firstStep;
}

void Shape::Build() {
    RemoveFixtures();
    FixtureBuilder builder{m_stand ? *m_stand : *m_body->m_handle, {}, m_fixtures};
    builder.definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    builder.definition.isSensor = m_isTrigger;
    // Box2D mixes two frictions by the root of their product, which a negative one could make NaN.
    builder.definition.friction = std::max(m_friction, 0.0f);
    builder.definition.restitution = m_bounciness;

    switch (const Geometry geometry = GetGeometry(); geometry.kind) {
        case Geometry::Kind::Circle:
            builder.AddCircle(m_placement * Vec3(m_offset, 1.0f), geometry.radius * LargerScale(m_placement));
            break;
        case Geometry::Kind::Polygon:
            builder.AddPolygon(Placed(geometry.points, m_offset, m_placement));
            break;
        case Geometry::Kind::Line:
            builder.AddLine(Placed(geometry.points, m_offset, m_placement));
            break;
    }
    // Only a trigger with fixtures is registered, which matches RemoveFixtures: it returns early
    // when there are none.
    if (m_isTrigger && !m_fixtures.empty()) GetSpace().AddTrigger(*this);
    if (m_body) m_body->InvalidateMass();
}

void Shape::RemoveFixtures() {
    if (m_fixtures.empty()) return;
    // Asks the fixture, not m_isTrigger, which SetTrigger may have changed since the build.
    if (m_fixtures.front()->IsSensor()) GetSpace().RemoveTrigger(*this);
    for (b2Fixture* fixture : m_fixtures) fixture->GetBody()->DestroyFixture(fixture);
    m_fixtures.clear();
    if (m_body) m_body->InvalidateMass();
}

// Searches afresh, so it is right even before the shape is attached. The cast relies on FindBody
// accepting only bodies of the collider's own space.
Body* Collider::AttachedBody() const {
    return static_cast<Body*>(FindBody());
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Geometry geometry = GetGeometry();
    if (geometry.kind == Geometry::Kind::Circle) {
        // Half the width of the bounds is the radius under the larger scale, the same as in Build.
        const Bounds bounds = WorldBounds();
        return glm::distance(worldPoint, Vec2(bounds.Center())) <= bounds.HalfSize().x;
    }
    // The object's own z brings the point into the plane of the shape. A line contains nothing.
    const Vec2 local = GetTransform().InverseTransformPoint(WithZ(worldPoint, GetTransform().Position().z));
    return geometry.kind == Geometry::Kind::Polygon && Polygon::Contains(geometry.points, local - Offset());
}

std::array<Vec2, 4> BoxCorners(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Shape>().Field("size", &BoxCollider::m_size);
}

Shape::Geometry BoxCollider::GetGeometry() const {
    // Geometry only views its points, so the corners need a home that outlives this call. The next
    // call writes them again.
    m_corners = BoxCorners(m_size);
    return {Geometry::Kind::Polygon, m_corners};
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Inherit<Shape>().Field("radius", &CircleCollider::m_radius);
}

void PathCollider::Describe(Schema<PathCollider>& schema) {
    schema.Inherit<Shape>().Field("points", &PathCollider::m_points);
}

}  // namespace engine
