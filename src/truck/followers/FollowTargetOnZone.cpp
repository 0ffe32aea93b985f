/*
 * Steers each child of this object towards its slot or its home, depending on whether the shared
 * target is inside a rectangular zone. Homes are recorded on waking and the zone on enabling; each
 * late update then picks a goal for each child, and Steer moves it along a slowly turning heading.
 */
#include "truck/followers/FollowTargetOnZone.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(FollowTargetOnZone);

void FollowTargetOnZone::Describe(Schema<FollowTargetOnZone>& schema) {
    schema.Field("followTargetPosition", &FollowTargetOnZone::followTargetPosition)
        .Field("followSlots", &FollowTargetOnZone::followSlots)
        .Field("speed", &FollowTargetOnZone::speed)
        .Field("rotationSpeed", &FollowTargetOnZone::rotationSpeed)
        .Field("startAndEndDistancesToAccelerate", &FollowTargetOnZone::startAndEndDistancesToAccelerate)
        .Field("followingZoneOffset", &FollowTargetOnZone::followingZoneOffset)
        .Field("followingZoneSize", &FollowTargetOnZone::followingZoneSize);
}

void FollowTargetOnZone::OnWake() {
    // The order of the children decides which slot each one gets. Homes are world positions.
    for (Transform* child : GetTransform().Children()) m_followers.push_back({child, child->Position()});
}

void FollowTargetOnZone::OnEnable() {
    // Fixed until the next enabling: moving this object meanwhile does not move the zone.
    m_zone = Area::Around(GetTransform().Position2D() + followingZoneOffset, followingZoneSize);
}

void FollowTargetOnZone::OnLateUpdate() {
    constexpr float kNoticeDistance = 50.0f;
    if (!followTargetPosition) return;
    const Vec3 target = followTargetPosition->value();
    // Farther off, no child is steered, not even homeward.
    if (glm::distance(target, GetTransform().Position()) > kNoticeDistance) return;

    // A target exactly on the border counts as outside.
    const bool isInZone =
        target.x > m_zone.min.x && target.x < m_zone.max.x && target.y > m_zone.min.y && target.y < m_zone.max.y;
    for (std::size_t i = 0; i < std::min(m_followers.size(), followSlots.size()); ++i) {
        Follower& follower = m_followers[i];
        if (follower.transform && followSlots[i]) Steer(follower, isInZone ? followSlots[i]->value() : follower.home);
    }
}

void FollowTargetOnZone::Steer(Follower& follower, Vec3 goal) const {
    Transform& transform = *follower.transform;
    const Vec3 way = goal - transform.Position();
    const Vec2 range = startAndEndDistancesToAccelerate;
    // With distances 1 and 5 and a speed of 5, a child 3 units from its goal moves at half speed,
    // 2.5 units a second.
    const float stride = InverseLerp(range.x, range.y, glm::length(way)) * speed * Time::Delta();
    // The child moves along this heading and not straight at the goal, so it flies in curves.
    follower.heading = LerpAngle(follower.heading, AngleOf(way), Time::Delta() * rotationSpeed);
    transform.Translate(transform.TransformDirection(Vec3(DirectionOf(follower.heading) * stride, 0.0f)));

    const bool facesRight = way.x > 0.0f;
    // The scale is touched only when the goal changes sides. A goal straight above or below counts
    // as left.
    if (std::exchange(follower.facesRight, facesRight) == facesRight) return;
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalScale({facesRight ? std::abs(scale.x) : -std::abs(scale.x), scale.y, 1.0f});
}
