#pragma once

#include "menus/buildkit/PhysicItem.h"

namespace engine {
class WheelJoint;
}

namespace SL {

/// An item on wheels. It drives off when it is tapped, and stops when it is grabbed.
class VehicleItem : public PhysicItem {
public:
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<engine::WheelJoint>> wheelJoints;
    float speed = 0.0f;  ///< Of the wheels, in degrees per second.

    static void Describe(engine::Schema<VehicleItem>& schema);
    /// Its wheels stop driving too.
    void StandStill() override;

private:
    void OnStart() override;

    void OnBeginClick(const engine::PointerEvent& event) override;
    void DragBegin(const engine::PointerEvent& event) override;
    void UIOnClick(engine::Vec3 position) override;
    void UIDragBegin(engine::Vec3 position) override { UIOnClick(position); }
    void UIDragEnd(engine::Vec3 position) override;
    void EnableCollider(bool enable) override;

    void SetMotorSpeed(float degreesPerSecond);
};

}  // namespace SL
