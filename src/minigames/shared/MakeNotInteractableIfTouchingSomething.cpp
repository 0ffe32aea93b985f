/*
 * Tests a fixed box in the world for colliders on the chosen layers, and switches the tray on the
 * same object when the answer changes. OnStart measures the box once from the sprite, so it stays
 * where it is even if the object moves or shrinks. OnPhysicsStep does the test at intervals and
 * starts the tween.
 */
#include "minigames/shared/MakeNotInteractableIfTouchingSomething.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/Tween.h"
#include "minigames/shared/InteractableObjectSpawner.h"

using namespace engine;

ENGINE_TYPE(SL::MakeNotInteractableIfTouchingSomething);

namespace SL {
namespace {

/// What only grazes the picture's edge does not cover it.
constexpr float kWatchedShare = 0.8f;

}  // namespace

void MakeNotInteractableIfTouchingSomething::Describe(Schema<MakeNotInteractableIfTouchingSomething>& schema) {
    schema.Field("tickTime", &MakeNotInteractableIfTouchingSomething::tickTime)
        .Field("layers", &MakeNotInteractableIfTouchingSomething::layers)
        .Field("tween", &MakeNotInteractableIfTouchingSomething::tween)
        .Field("tweenType", &MakeNotInteractableIfTouchingSomething::tweenType)
        .Field("tweenTargetValue", &MakeNotInteractableIfTouchingSomething::tweenTargetValue)
        .Field("tweenTime", &MakeNotInteractableIfTouchingSomething::tweenTime);
}

void MakeNotInteractableIfTouchingSomething::OnStart() {
    const auto* sprite = Get<SpriteRenderer>();
    if (!sprite) {
        Log::Error("{} has no sprite that could be covered", Name());
        // Without a sprite there are no bounds to watch, so the component stops itself.
        return SetEnabled(false);
    }
    const Bounds bounds = sprite->WorldBounds();
    m_position = bounds.Center();
    // A picture of 2 by 1 units is watched over 1.6 by 0.8, which leaves out 0.2 at the left and
    // right and 0.1 above and below.
    m_size = bounds.Size() * kWatchedShare;
    m_startingScale = GetTransform().LocalScale();
}

void MakeNotInteractableIfTouchingSomething::OnPhysicsStep() {
    m_timer += Time::Delta();
    if (m_timer < tickTime) return;
    m_timer = 0.0f;

    const bool isCovered = Physics::OverlapBox(m_position, m_size, layers) != nullptr;
    // Stores the new answer and compares it with the old one. As touchingSomething starts out
    // false, a tray that is free from the beginning isn't switched at all.
    if (isCovered == std::exchange(touchingSomething, isCovered)) return;
    if (auto* tray = Get<InteractableObjectSpawner>()) tray->SetIsInteractable(!isCovered);
    if (tween) Animate();
}

void MakeNotInteractableIfTouchingSomething::Animate() {
    Transform& tray = GetTransform();
    // The way back uses the stored scale: with a factor of 0.25 a scale of 2 goes to 0.5, then to
    // 2 again.
    const Vec3 scale = touchingSomething ? tray.LocalScale() * tweenTargetValue : m_startingScale;
    const float alpha = touchingSomething ? tweenTargetValue : 1.0f;
    const TweenHandle change = tweenType == TweenType::scale ? PW::Tween::LaunchScale(tray, scale, tweenTime)
                                                             : PW::Tween::LaunchAlpha(tray, alpha, tweenTime);
    change.SetEase(Ease::InOutSine);
}

}  // namespace SL
