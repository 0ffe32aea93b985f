#pragma once

#include "effects/motion/FollowBezierCurve.h"
#include "framework/distance/IUpdateDependsOnPlayerDistance.h"

/// A curve follower that costs nothing while it is out of range. Out of range it also stands still, so give it custom
/// bounds that are wide enough for it to fly in from off screen.
class FollowBezierCurveOnDistanceUpdater : public FollowBezierCurveBase,
                                           public PW::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    bool useCustomBounds = false;
    /// Around the object's position, in world units.
    engine::Area bounds;

    static void Describe(engine::Schema<FollowBezierCurveOnDistanceUpdater>& schema);

    /// Fixes the bounds at what the object covers now.
    void GenerateCustomBounds();

    void OnStartUpdating() override { FollowBezierCurveBase::OnStartUpdating(); }
    void OnEndedUpdating() override { FollowBezierCurveBase::OnEndedUpdating(); }
    void OnUpdateInRange() override { Follow(); }

    engine::Transform& UpdaterTransform() const override { return GetTransform(); }
    bool IsUpdating() const override { return m_isUpdating; }
    void SetIsUpdating(bool isUpdating) override { m_isUpdating = isUpdating; }
    bool UseCustomBounds() const override { return useCustomBounds; }
    engine::Bounds UpdaterBounds() const override { return {{bounds.min, 0.0f}, {bounds.max, 0.0f}}; }
    void SetUpdaterBounds(const engine::Bounds& used) override { bounds = engine::Flattened(used); }

private:
    void OnStart() override;
    void OnDestroy() override;

    bool m_isUpdating = false;
};
