/*
 * Glides an object after a shared position with two tweens, one for its place and one for its
 * gaze. Both are made at the start and afterwards only retargeted, mostly through HeadFor. Updates
 * in range compare the target and the following flag with their last values, so a new glide begins
 * only on a change. When updating ends, the object jumps to its return position.
 */
#include "truck/followers/FollowPositionWhileInZone.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(FollowPositionWhileInZone);

namespace {

constexpr float kLookAtFactor = 1.5f;
constexpr float kReturnTime = 10.0f;

}  // namespace

void FollowPositionWhileInZone::Describe(Schema<FollowPositionWhileInZone>& schema) {
    schema.Inherit<UpdaterOnDistanceBehaviour>()
        .Field("target", &FollowPositionWhileInZone::target)
        .Field("returnToStartPosition", &FollowPositionWhileInZone::returnToStartPosition)
        .Field("returnPosition", &FollowPositionWhileInZone::returnPosition)
        .Field("axisConstraint", &FollowPositionWhileInZone::axisConstraint)
        .Field("followTime", &FollowPositionWhileInZone::followTime)
        .Field("lookAtTime", &FollowPositionWhileInZone::lookAtTime)
        .Field("following", &FollowPositionWhileInZone::following)
        .Action("SetFollowing", &FollowPositionWhileInZone::SetFollowing)
        .Action("SetNotFollowing", &FollowPositionWhileInZone::SetNotFollowing);
}

void FollowPositionWhileInZone::OnStartBehaviour() {
    Transform& transform = GetTransform();
    m_targetLastPos = transform.Position();
    const Vec3 lookAt = target ? target->value() : m_targetLastPos;
    // Aims at the object's own place, so nothing moves until the first retarget.
    m_followTween = Tweens::Move(transform, m_targetLastPos, followTime).KeepAlive();
    // With a lookAtTime of 0.5 the turn takes 0.75 seconds.
    m_lookAtTween = Tweens::LookAt(transform, lookAt, kLookAtFactor * lookAtTime, axisConstraint).KeepAlive();
    // Looking points the z axis, and pictures face along x.
    if (Transform* picture = transform.Child(0)) picture->SetLocalEuler({0.0f, -90.0f, 0.0f});
}

void FollowPositionWhileInZone::OnUpdateInRange() {
    // True for a single update: the exchange stores the current flag, so the next update finds
    // both false.
    const bool hasJustStopped = std::exchange(m_lastFollowing, following) && !following;
    if (hasJustStopped && returnToStartPosition && returnPosition) HeadFor(returnPosition->Position(), kReturnTime);
    // Without the comparison, a resting target would restart the glide at every update and stretch
    // it out.
    if (following && target && target->value() != m_targetLastPos) {
        m_targetLastPos = target->value();
        HeadFor(m_targetLastPos, followTime);
    }
}

void FollowPositionWhileInZone::HeadFor(Vec3 position, float seconds) {
    m_followTween.Retarget(position, seconds);
    m_lookAtTween.Retarget(position);
}

// Jumps whatever returnToStartPosition says; that flag governs only the slow glide back after
// following stops.
void FollowPositionWhileInZone::OnEndedUpdating() {
    if (!returnPosition) return;
    GetTransform().SetPosition(returnPosition->Position());
    m_followTween.Retarget(returnPosition->Position());  // Or a glide under way would carry it off again.
}
