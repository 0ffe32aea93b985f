#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "framework/modular/Variables.h"

/// A flock: its children gather at their slots while a shared position is inside its zone, and go home otherwise.
class FollowTargetOnZone final : public engine::Component {
public:
    using Position = engine::AssetRef<PW::Modular::Vector3Variable>;

    Position followTargetPosition;
    std::vector<Position> followSlots;  ///< By child. A child without one stays still.
    float speed = 5.0f;
    float rotationSpeed = 5.0f;
    /// A child stands within the first distance of its goal, and has full speed beyond the second.
    engine::Vec2 startAndEndDistancesToAccelerate{1.0f, 5.0f};
    engine::Vec2 followingZoneOffset{0.0f};
    engine::Vec2 followingZoneSize{10.0f};

    static void Describe(engine::Schema<FollowTargetOnZone>& schema);

private:
    struct Follower {
        engine::Ref<engine::Transform> transform;
        engine::Vec3 home;
        float heading = 0.0f;
        bool facesRight = true;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void Steer(Follower& follower, engine::Vec3 goal) const;

    std::vector<Follower> m_followers;
    engine::Area m_zone;
};
