/*
 * Sends a list of balloons up one by one after a vehicle first enters the trigger. OnTriggerEnter
 * starts ReleaseCR, which waits, picks a random goal and launches a tween for each balloon in
 * turn.
 */
#include "world/zones/BalloonsTrigger.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/functions/ComponentUtility.h"
#include "framework/tween/Tween.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::BalloonsTrigger);

namespace SL {

void BalloonsTrigger::Describe(Schema<BalloonsTrigger>& schema) {
    schema.Field("timeToMove", &BalloonsTrigger::timeToMove)
        .Field("tweenSpeed", &BalloonsTrigger::tweenSpeed)
        .Field("targetXSumMinMaxPos", &BalloonsTrigger::targetXSumMinMaxPos)
        .Field("targetYMinMaxPos", &BalloonsTrigger::targetYMinMaxPos)
        .Field("balloons", &BalloonsTrigger::balloons);
}

void BalloonsTrigger::OnStart() {
    if (balloons.empty()) balloons.assign(GetTransform().Children().begin(), GetTransform().Children().end());
}

void BalloonsTrigger::OnTriggerEnter(Collider& other) {
    // The flag is never lowered, so the release happens once for each trigger.
    if (m_isTriggered || !PW::Functions::ComponentUtility::GetComponentInAll<WheelJointCarMovement>(other)) return;
    m_isTriggered = true;
    Start(ReleaseCR());
}

// The loop walks the member list across its waits, so the list must not be resized meanwhile. With
// a timeToMove of 0.5 three balloons leave at about 0.5, 1 and 1.5 s, whether or not earlier
// flights have ended.
Routine BalloonsTrigger::ReleaseCR() {
    for (const Ref<Transform>& balloon : balloons) {
        co_await Seconds(timeToMove);
        const float drift = Random::Range(targetXSumMinMaxPos);
        const float height = Random::Range(targetYMinMaxPos);
        // Tested after the wait, during which the balloon may have been destroyed. A missing one
        // still takes up its turn.
        if (!balloon) continue;
        const Vec3 from = balloon->Position();
        PW::Tween::Launch(Tweens::Move(balloon, {from.x + drift, height, from.z}, tweenSpeed).SetEase(Ease::InSine));
    }
}

}  // namespace SL
