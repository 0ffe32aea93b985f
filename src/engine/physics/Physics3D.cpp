/*
 * Puts the 3D components into Space3D and gives them their box shape, explosions and sphere query.
 * Each part names its space through GetSpace, which is what keeps it apart from the 2D world. The
 * work happens in the plane, so z plays no part in distances.
 */
#include "engine/physics/Physics3D.h"

#include "engine/core/Core.h"
#include "engine/physics/Space.h"

namespace engine {

ENGINE_TYPE(Body3D);
ENGINE_TYPE(BoxCollider3D);
ENGINE_TYPE(HingeJoint3D);

Space& Body3D::GetSpace() const {
    return Service<Space3D>();
}
Space& BoxCollider3D::GetSpace() const {
    return Service<Space3D>();
}
Space& HingeJoint3D::GetSpace() const {
    return Service<Space3D>();
}

// Strength is measured from the true centre, but the direction from the lowered source. At
// distance 2.5 of a radius of 10 the strength is 0.75.
void Body3D::AddExplosionForce(float force, Vec3 center, float radius, float lift) {
    const auto* box = GetInChildren<BoxCollider3D>();
    const auto nearestTo = [&](Vec2 point) { return box ? box->ClosestPoint(point) : Position(); };
    const float strength = 1.0f - InverseLerp(0.0f, radius, glm::distance(Vec2(center), nearestTo(center)));

    const Vec2 source = Vec2(center) - Vec2(0.0f, lift);
    const Vec2 point = nearestTo(source);
    // ClosestPoint returns a source inside the box unchanged, which leaves no direction. The
    // body's position then gives one, and if that coincides too, the push goes straight up.
    const Vec2 away = Normalized((point != source ? point : Position()) - source);
    // Force times the step's duration is the impulse.
    AddImpulseAt((away != Vec2(0.0f) ? away : Vec2(0.0f, 1.0f)) * force * strength * Time::kPhysicsStep, point);
}

void BoxCollider3D::Describe(Schema<BoxCollider3D>& schema) {
    schema.Inherit<Shape>().Field("size", &BoxCollider3D::m_size);
}

Body3D* BoxCollider3D::AttachedBody() const {
    return static_cast<Body3D*>(FindBody());
}

Vec2 BoxCollider3D::ClosestPoint(Vec2 worldPoint) const {
    const Transform& transform = GetTransform();
    // Taking the transform's own z puts the point in the box's plane before it goes to local
    // space.
    const Vec2 local = transform.InverseTransformPoint(WithZ(worldPoint, transform.Position().z));
    const Area box = Area::Around(Offset(), m_size);
    return box.Contains(local) ? worldPoint : Vec2(transform.TransformPoint(WithZ(box.ClosestPoint(local), 0.0f)));
}

Shape::Geometry BoxCollider3D::GetGeometry() const {
    m_corners = BoxCorners(m_size);
    return {Geometry::Kind::Polygon, m_corners};
}

// The centre's z is dropped, so this finds boxes at any depth.
std::vector<BoxCollider3D*> Physics3D::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<BoxCollider3D*> boxes;
    for (Shape* shape : Service<Space3D>().OverlapCircle(center, radius, mask)) {
        boxes.push_back(static_cast<BoxCollider3D*>(shape));
    }
    return boxes;
}

}  // namespace engine
