/*
 * Copies a bone's placement into the local transform of its object, once on enabling and again at
 * each late update. The skeleton is looked up only on enabling. Without a skeleton or a matching
 * bone, the transform stays as it is.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"

ENGINE_TYPE(engine::BoneFollower);

namespace engine {
namespace {

SkeletonAnimation* SkeletonAbove(const Component& follower) {
    // The search starts at the parent, so a skeleton on the follower's own object is not found.
    const Transform* parent = follower.GetTransform().Parent();
    return parent ? parent->GetInParents<SkeletonAnimation>() : nullptr;
}

}  // namespace

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
    schema.Field("bone", &BoneFollower::bone)
        .Field("followsRotation", &BoneFollower::followsRotation)
        .Field("followsScale", &BoneFollower::followsScale);
}

void BoneFollower::OnVerify() const {
    const SkeletonAnimation* skeleton = SkeletonAbove(*this);
    if (skeleton && !skeleton->BonePlacement(bone)) Log::Error("{}: there is no bone '{}'", GetObject().Path(), bone);
}

void BoneFollower::OnEnable() {
    m_skeleton = SkeletonAbove(*this);
    Follow();
}

void BoneFollower::OnLateUpdate() {
    Follow();
}

void BoneFollower::Follow() {
    const std::optional<Affine> placement = m_skeleton ? m_skeleton->BonePlacement(bone) : std::nullopt;
    if (!placement) return;
    Transform& transform = GetTransform();
    transform.SetLocalPosition2D(placement->origin);
    if (followsRotation) transform.SetLocalAngle(AngleOf(placement->x));
    // Lengths lose the sign, so a mirrored bone puts it on y: axes (2, 0) and (0, -3) have
    // determinant -6 and give the scale (2, -3).
    if (followsScale)
        transform.SetLocalScale(
            {glm::length(placement->x), glm::length(placement->y) * Sign(placement->Determinant()), 1.0f});
}

}  // namespace engine
