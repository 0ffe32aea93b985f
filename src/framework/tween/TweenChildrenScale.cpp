/*
 * On start, gives each child a ping-pong scale tween with its own drawn target, time and delay.
 * The component then destroys itself, so the tweens run on without it.
 */
#include "framework/tween/TweenChildrenScale.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(TweenChildrenScale);

void TweenChildrenScale::Describe(Schema<TweenChildrenScale>& schema) {
    schema.Field("substractToCurrentScale", &TweenChildrenScale::substractToCurrentScale)
        .Field("randomizeSubstractOrSum", &TweenChildrenScale::randomizeSubstractOrSum)
        .Field("minMaxScale", &TweenChildrenScale::minMaxScale)
        .Field("minMaxTweenTime", &TweenChildrenScale::minMaxTweenTime)
        .Field("minMaxDelay", &TweenChildrenScale::minMaxDelay);
}

void TweenChildrenScale::OnStart() {
    for (Transform* child : GetTransform().Children()) {
        const float target = PickTarget(child->LocalScale().x);
        const float seconds = Random::Range(minMaxTweenTime);
        const float delay = Random::Range(minMaxDelay);
        Tweens::Scale(child, target, seconds).SetDelay(delay).SetPingPong().SetEase(Ease::InOutSine);
    }
    Destroy();
}

// Reads only the child's x scale and returns one number for the whole scale. At a scale of 1 and a
// draw of 0.2, the target is 0.8, or 1.2 when it grows.
float TweenChildrenScale::PickTarget(float currentScale) const {
    const float drawn = Random::Range(minMaxScale);
    if (!substractToCurrentScale) return drawn;
    // With the flag off nothing is drawn here, and the difference is subtracted.
    const bool grows = randomizeSubstractOrSum && Random::Range(0, 2) == 1;
    return grows ? currentScale + drawn : currentScale - drawn;
}
