/*
 * Adds driven wheels to the draggable item: a press starts the motors, and a drag or StandStill
 * stops them before the base class does its part. While the item is carried from the panel its
 * body is frozen, and UIDragEnd frees it.
 */
#include "menus/buildkit/VehicleItem.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"

using namespace engine;

ENGINE_TYPE(SL::VehicleItem);

namespace SL {

void VehicleItem::Describe(Schema<VehicleItem>& schema) {
    schema.Inherit<PhysicItem>()
        .Field("colliders", &VehicleItem::colliders)
        .Field("wheelJoints", &VehicleItem::wheelJoints)
        .Field("speed", &VehicleItem::speed);
}

void VehicleItem::OnStart() {
    GetTransform().SetLocalScale(Vec3(1.0f));
}

void VehicleItem::StandStill() {
    SetMotorSpeed(0.0f);
    PhysicItem::StandStill();
}

void VehicleItem::OnBeginClick(const PointerEvent& event) {
    SetMotorSpeed(-speed);
    PhysicItem::OnBeginClick(event);
}

void VehicleItem::DragBegin(const PointerEvent& event) {
    // The press that led to this drag may have started the motors in OnBeginClick.
    SetMotorSpeed(0.0f);
    PhysicItem::DragBegin(event);
}

void VehicleItem::UIOnClick(Vec3 position) {
    rigidbody->SetConstraints(Freeze::All);
    PhysicItem::UIOnClick(position);
}

void VehicleItem::UIDragEnd(Vec3 position) {
    rigidbody->SetConstraints(Freeze::None);
    PhysicItem::UIDragEnd(position);
}

// Stands in for the base version when Move or DragEnd calls it. The inherited collider is left
// alone unless it is listed here too.
void VehicleItem::EnableCollider(bool enable) {
    for (Collider* part : colliders) {
        if (part) part->SetEnabled(enable);
    }
}

void VehicleItem::SetMotorSpeed(float degreesPerSecond) {
    for (WheelJoint* joint : wheelJoints) {
        if (joint) joint->motor.speed = degreesPerSecond;
    }
}

}  // namespace SL
