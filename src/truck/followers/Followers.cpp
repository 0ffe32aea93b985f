/*
 * Small components that copy a position to their object on each update, from the main camera,
 * another transform or a touch. They share no state and differ in when they run and in what they
 * do without a source: some stay put, one destroys its object, and one can move it far away.
 */
#include "truck/followers/Followers.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "truck/touch/BVTouchInfo.h"

using namespace engine;

ENGINE_TYPE(PositionSameAsCamera);
ENGINE_TYPE(SL::PositionSameAsTransformSL);
ENGINE_TYPE(SL::FollowTargetSL);
ENGINE_TYPE(SL::FollowTheTargetSL);
ENGINE_TYPE(SL::PositionEqualFinger);

void PositionSameAsCamera::Describe(Schema<PositionSameAsCamera>& schema) {
    schema.Field("blockXPosition", &PositionSameAsCamera::blockXPosition)
        .Field("blockYPosition", &PositionSameAsCamera::blockYPosition)
        .Field("blockZPosition", &PositionSameAsCamera::blockZPosition);
}

void PositionSameAsCamera::OnLateUpdate() {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) return;
    const glm::bvec3 isBlocked{blockXPosition, blockYPosition, blockZPosition};
    // A blocked axis keeps the object's own coordinate: with only z blocked, a camera at (5, 3,
    // -10) and an object at (0, 0, 2) give (5, 3, 2).
    GetTransform().SetPosition(glm::mix(camera->GetTransform().Position(), GetTransform().Position(), isBlocked));
}

namespace SL {

void PositionSameAsTransformSL::Describe(Schema<PositionSameAsTransformSL>& schema) {
    schema.Field("target", &PositionSameAsTransformSL::target);
}

void PositionSameAsTransformSL::OnUpdate() {
    if (target) GetTransform().SetPosition(target->Position());
}

void FollowTargetSL::Describe(Schema<FollowTargetSL>& schema) {
    schema.Field("target", &FollowTargetSL::target)
        .Field("offset", &FollowTargetSL::offset)
        .Field("noParent", &FollowTargetSL::noParent)
        .Action("SetTarget", &FollowTargetSL::SetTarget);
}

void FollowTargetSL::OnEnable() {
    // The position is set in world space anyway; detaching also frees the object from its parent's
    // rotation and scale.
    if (noParent) GetTransform().SetParent(nullptr);
}

void FollowTargetSL::OnLateUpdate() {
    if (target) GetTransform().SetPosition(target->Position() + offset);
}

void FollowTheTargetSL::Describe(Schema<FollowTheTargetSL>& schema) {
    schema.Field("target", &FollowTheTargetSL::target)
        .Field("offset", &FollowTheTargetSL::offset)
        .Field("parentNull", &FollowTheTargetSL::parentNull)
        .Field("rotateWithCar", &FollowTheTargetSL::rotateWithCar);
}

void FollowTheTargetSL::OnEnable() {
    if (parentNull) GetTransform().SetParent(nullptr);
}

void FollowTheTargetSL::OnLateUpdate() {
    // This also applies to a target that was never set, so it must be assigned before the first
    // late update.
    if (!target) return GetObject().Destroy();
    // The offset is along the world's axes and does not turn with the target, even with
    // rotateWithCar.
    GetTransform().SetPosition(target->Position() + offset);
    if (rotateWithCar) GetTransform().SetRotation(target->Rotation());
}

void PositionEqualFinger::Describe(Schema<PositionEqualFinger>& schema) {
    schema.Field("index", &PositionEqualFinger::index)
        .Field("placeOutsideIfNoTouch", &PositionEqualFinger::placeOutsideIfNoTouch);
}

void PositionEqualFinger::OnPhysicsStep() {
    constexpr float kFarOutside = 1000.0f;
    const std::span<const TouchInfoPtr> touches = Interfaces::BVTouchInfo::CurrentTouches();
    // An index beyond the current touches, or a touch already in use, counts as no touch.
    if (index >= 0 && index < std::ssize(touches) && !touches[index]->isUsingTouch) {
        GetTransform().SetPosition(touches[index]->touchPos);
    } else if (placeOutsideIfNoTouch) {
        // With the option off, the object stays where the last free touch left it.
        GetTransform().SetPosition(Vec3(kFarOutside));
    }
}

}  // namespace SL
