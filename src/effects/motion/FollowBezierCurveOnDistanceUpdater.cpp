/*
 * Signs the follower up with the distance manager for as long as it lives; the curve advances only
 * through OnUpdateInRange, which calls the base's Follow.
 */
#include "effects/motion/FollowBezierCurveOnDistanceUpdater.h"

#include "engine/core/Core.h"
#include "framework/distance/BoundsUtility.h"
#include "framework/distance/UpdateOnPlayerDistanceManager.h"

using namespace engine;

ENGINE_TYPE(FollowBezierCurveOnDistanceUpdater);

void FollowBezierCurveOnDistanceUpdater::Describe(Schema<FollowBezierCurveOnDistanceUpdater>& schema) {
    schema.Inherit<FollowBezierCurveBase>()
        .Field("useCustomBounds", &FollowBezierCurveOnDistanceUpdater::useCustomBounds)
        .Field("bounds", &FollowBezierCurveOnDistanceUpdater::bounds);
}

void FollowBezierCurveOnDistanceUpdater::GenerateCustomBounds() {
    useCustomBounds = true;
    // Goes through the setter because `bounds` is flat: the setter drops the z extent.
    SetUpdaterBounds(PW::Functions::BoundsUtility::GenerateCustomBounds(GetTransform()));
}

void FollowBezierCurveOnDistanceUpdater::OnStart() {
    PW::UpdateOnPlayerDistanceManager::AddListener(this);
}

void FollowBezierCurveOnDistanceUpdater::OnDestroy() {
    // Pairs with OnStart, so that the manager is not left holding a destroyed listener.
    PW::UpdateOnPlayerDistanceManager::RemoveListener(this);
}
