/*
 * Declares a follower that reads its goal from a shared variable and keeps its tweens, last goal
 * and last flag between updates.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "framework/distance/UpdaterOnDistanceBehaviour.h"
#include "framework/modular/Variables.h"

/// Glides after a shared position, looking where it goes, for as long as it is told to follow.
class FollowPositionWhileInZone final : public UpdaterOnDistanceBehaviour {
public:
    engine::AssetRef<PW::Modular::Vector3Variable> target;
    // Needs returnPosition as well; without it the object stays where following stopped.
    bool returnToStartPosition = false;
    engine::Ref<engine::Transform> returnPosition;
    engine::IgnoreAxis axisConstraint = engine::IgnoreAxis::None;
    float followTime = 2.0f;
    float lookAtTime = 0.5f;
    bool following = false;

    static void Describe(engine::Schema<FollowPositionWhileInZone>& schema);
    // Only sets the flag; the next update in range acts on it.
    void SetFollowing() { following = true; }
    void SetNotFollowing() { following = false; }

    void OnUpdateInRange() override;
    void OnEndedUpdating() override;

private:
    void OnStartBehaviour() override;
    void HeadFor(engine::Vec3 position, float seconds);

    engine::TweenHandle m_followTween;
    engine::TweenHandle m_lookAtTween;
    // The object's own place at first, then the last target headed for.
    engine::Vec3 m_targetLastPos{0.0f};
    bool m_lastFollowing = false;
};
