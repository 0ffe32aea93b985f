/*
 * Holds what props share once a tray has handed them out: the link to the tray, following the
 * finger, and the fall. OnUpdate moves a prop only when objectPlaced is set and neither
 * autoPlacement nor IsOnTarget applies, and destroys it when it has left the screen.
 */
#include "minigames/shared/SpawnedProp.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/functions/ScreenInfo.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "truck/touch/BVTouchInfo.h"

using namespace engine;

namespace SL {
namespace {

constexpr float kTumbleAngle = 720.0f;
constexpr float kTumbleTime = 3.0f;
constexpr int kTumbleOrder = 10;

}  // namespace

void SpawnedProp::Describe(Schema<SpawnedProp>& schema) {
    schema.Field("spriteRenderer", &SpawnedProp::spriteRenderer)
        .Field("fallingCurve", &SpawnedProp::fallingCurve)
        .Field("fallingMaxSpeed", &SpawnedProp::fallingMaxSpeed)
        .Field("curveAccelerationTime", &SpawnedProp::curveAccelerationTime)
        .Field("isInteractable", &SpawnedProp::isInteractable);
}

void SpawnedProp::OnWake() {
    if (!spriteRenderer) spriteRenderer = GetInChildren<SpriteRenderer>();
}

void SpawnedProp::OnHandedOut(InteractableObjectSpawner& tray) {
    spawner = &tray;
}

void SpawnedProp::FollowFinger() {
    // Keeps the prop in the plane z = 0, whatever depth the touch position has.
    GetTransform().SetPosition(WithZ(Interfaces::BVTouchInfo::GetCurrentTouchPosition(this), 0.0f));
}

void SpawnedProp::Tumble(std::string_view sortingLayer) {
    Tweens::RotateBy(GetTransform(), kTumbleAngle, kTumbleTime).SetEase(Ease::InOutSine);
    if (!spriteRenderer) return;
    spriteRenderer->SetSortingLayer(sortingLayer);
    spriteRenderer->SetSortingOrder(kTumbleOrder);
}

void SpawnedProp::OnUpdate() {
    if (!objectPlaced || autoPlacement || IsOnTarget()) return;
    // Without a renderer nothing could tell when the prop has left the view, so it goes at once.
    if (!spriteRenderer || !PW::Functions::ScreenInfo::IsInsideScreen(*spriteRenderer, true))
        return GetObject().Destroy();
    // At the default 0.2 per second the curve's time reaches 1 after five seconds of falling.
    animationTime += curveAccelerationTime * Time::Delta();
    GetTransform().Translate({0.0f, -fallingCurve.Evaluate(animationTime) * fallingMaxSpeed * Time::Delta(), 0.0f});
}

}  // namespace SL
