/*
 * Lets an object be dragged by its body or its transform, and settles what becomes of it on
 * release. OnDragBegan can free the body's constraints; OnDragEnded tells its listeners, then can
 * make the collider solid, let the body fall and throw it with the speed of the finger.
 */
#include "effects/touch/DraggableObject.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"

using namespace engine;
using PW::Interfaces::DragType;

ENGINE_TYPE(DraggableObject);

namespace {

constexpr float kThrownGravityScale = 2.5f;
// Degrees per second.
constexpr float kSlowestSpin = 400.0f;
// Both limits are positive, so thrown objects all spin the same way.
constexpr float kFastestSpin = 1000.0f;

}  // namespace

void DraggableObject::Describe(Schema<DraggableObject>& schema) {
    schema.Field("allowDrag", &DraggableObject::allowDrag)
        .Field("allowLongTouchToPass", &DraggableObject::allowLongTouchToPass)
        .Field("useRigidbody2D", &DraggableObject::useRigidbody2D)
        .Field("desactivateConstraintsWhenTouched", &DraggableObject::desactivateConstraintsWhenTouched)
        .Field("fallOnFinishedTouch", &DraggableObject::fallOnFinishedTouch)
        .Field("addForceOnTouchEnd", &DraggableObject::addForceOnTouchEnd)
        .Field("setToIsCollisionWhenEndTouch", &DraggableObject::setToIsCollisionWhenEndTouch);
}

DragType DraggableObject::DraggingType() const {
    return useRigidbody2D ? DragType::rigidbody2D : DragType::transform;
}

void DraggableObject::OnDragBegan() {
    isDragging = true;
    // The constraints are not put back when the drag ends.
    if (Body* body = Get<Body>(); body && desactivateConstraintsWhenTouched) body->SetConstraints(Freeze::None);
}

void DraggableObject::OnDragEnded(float velocityXScreen, float velocityYScreen) {
    isDragging = false;
    // Listeners run before the changes below, so they still see the collider and body as they were
    // during the drag.
    OnDragEndedAction(GetObject(), velocityXScreen, velocityYScreen);
    if (Collider* collider = Get<Collider>(); collider && setToIsCollisionWhenEndTouch) collider->SetTrigger(false);
    if (Body* body = Get<Body>(); body && fallOnFinishedTouch) body->SetType(BodyType::Dynamic);
    if (addForceOnTouchEnd) Throw({velocityXScreen, velocityYScreen});
}

void DraggableObject::Throw(Vec2 screenVelocity) {
    // Adds a body if there is none, so even an object dragged by its transform can be thrown.
    Body& body = GetObject().GetOrAdd<Body>();
    body.SetType(BodyType::Dynamic);
    body.SetGravityScale(kThrownGravityScale);
    body.SetAngularVelocity(Random::Range(kSlowestSpin, kFastestSpin));
    if (const Camera* camera = PW::Constants::Cam::Main()) {
        // ScreenToWorldPoint converts points, so the world position of the screen's origin is
        // subtracted to leave a pure velocity. If 100 pixels span one unit and the origin lies at
        // x = 50, a speed of 300 gives 53 - 50 = 3.
        body.SetVelocity(camera->ScreenToWorldPoint(screenVelocity) - camera->ScreenToWorldPoint(Vec2(0.0f)));
    }
}
