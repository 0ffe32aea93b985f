/*
 * Answers questions about the 2D space and changes its gravity and layer matrix. Overlap queries
 * of every form end in Space::Overlap, which applies pending changes first and sorts what it
 * finds. A point is a circle of radius 0, and a box becomes a polygon. Raycast goes to the Box2D
 * world directly, after an overlap test at its origin.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Space.h"

namespace engine::Physics {
namespace {

// Keeps an infinite length usable: infinity times a zero component of the direction would be NaN.
constexpr float kLongestRay = 1e5f;

Space& Flat() {
    return Service<Space2D>();
}

// The space indexes its matrix unchecked, so layers from outside are tested here.
bool IsLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// Box2D reports fixtures along a ray in no fixed order. Returning the fraction cuts the ray there,
// so a later report can only be nearer and the last one stored wins; -1 passes over a fixture
// without cutting.
class NearestHit : public b2RayCastCallback {
public:
    NearestHit(LayerMask mask, float length) : m_mask(mask), m_length(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kSkip = -1.0f;
        auto& collider = static_cast<Collider&>(ShapeOf(*fixture));
        if (!m_mask.Contains(collider.Layer())) return kSkip;
        // The fraction is of the whole ray: 0.25 of a length of 20 is a distance of 5.
        hit = {&collider, ToVec2(point), ToVec2(normal), fraction * m_length};
        return fraction;
    }

    std::optional<RayHit> hit;

private:
    LayerMask m_mask;
    float m_length;
};

std::span<Shape* const> InBox(Vec2 center, Vec2 size, LayerMask mask) {
    b2PolygonShape box;
    // SetAsBox takes half extents.
    box.SetAsBox(std::abs(size.x) / 2.0f, std::abs(size.y) / 2.0f, ToBox2D(center), 0.0f);
    return Flat().Overlap(box, mask);
}

Collider* First(std::span<Shape* const> shapes) {
    return shapes.empty() ? nullptr : static_cast<Collider*>(shapes[0]);
}

// Copies the span, which the next query overwrites.
std::vector<Collider*> All(std::span<Shape* const> shapes) {
    std::vector<Collider*> colliders;
    for (Shape* shape : shapes) colliders.push_back(static_cast<Collider*>(shape));
    return colliders;
}

}  // namespace

Vec2 Gravity() {
    return ToVec2(Flat().World().GetGravity());
}

void SetGravity(Vec2 gravity) {
    if (IsFinite(gravity)) Flat().World().SetGravity(ToBox2D(gravity));
}

LayerMask LayerCollisionMask(int layer) {
    return IsLayer(layer) ? Flat().CollisionMask(layer) : LayerMask();
}

void SetLayerCollisionMask(int layer, LayerMask mask) {
    if (IsLayer(layer)) Flat().SetCollisionMask(layer, mask);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    direction = Normalized(direction);
    // Box2D's ray cast does not report a shape that the ray starts in. This call also syncs the
    // space, which the ray cast below relies on.
    if (Collider* around = OverlapPoint(origin, mask)) return RayHit{around, origin, -direction, 0.0f};

    length = std::min(length, kLongestRay);
    const Vec2 end = origin + direction * length;
    // Box2D needs a ray of some length, so a shorter one can only hit what surrounds its origin.
    if (!IsFinite(end) || glm::distance(origin, end) < b2_linearSlop) return std::nullopt;
    NearestHit nearest(mask, length);
    Flat().World().RayCast(&nearest, ToBox2D(origin), ToBox2D(end));
    return nearest.hit;
}

Collider* OverlapPoint(Vec2 point, LayerMask mask) {
    return OverlapCircle(point, 0.0f, mask);
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return First(Flat().OverlapCircle(center, radius, mask));
}

Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask mask) {
    return First(InBox(center, size, mask));
}

std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask) {
    return OverlapCircleAll(point, 0.0f, mask);
}

std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return All(Flat().OverlapCircle(center, radius, mask));
}

std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask) {
    return All(InBox(center, size, mask));
}

}  // namespace engine::Physics
