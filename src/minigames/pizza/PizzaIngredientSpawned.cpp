/*
 * Takes one ingredient from the finger to where it ends up. Start-up notes its normal size and the
 * pizza's collider, then grows the piece to its held size, and the piece follows the finger until
 * release. The collider under it then picks the ending: its own spawner's sends it flying to a
 * random spot, the pizza's lets it land and bounce, and anything else makes it shrink and tumble.
 */
#include "minigames/pizza/PizzaIngredientSpawned.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/constants/SortingLayers.h"
#include "framework/tween/Tween.h"
#include "minigames/pizza/PizzaController.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "minigames/shared/Lookup.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"

using namespace engine;

ENGINE_TYPE(SL::PizzaIngredientSpawned);

namespace SL {
namespace {

constexpr float kHeldScale = 1.5f;
constexpr float kResizeTime = 0.2f;
constexpr float kBounceScale = 1.2f;
constexpr float kToppingBounceTime = 0.3f;
constexpr float kSpiceBounceTime = 0.15f;
constexpr float kMissedScale = 0.85f;
constexpr float kMissedShrinkTime = 1.0f;
/// In radii of the pizza's collider before it is scaled.
constexpr float kAutoPlacementSpread = 1.9f;

}  // namespace

void PizzaIngredientSpawned::Describe(Schema<PizzaIngredientSpawned>& schema) {
    schema.Inherit<SpawnedProp>()
        .Field("isSpice", &PizzaIngredientSpawned::isSpice)
        .Field("pizza", &PizzaIngredientSpawned::pizza);
}

void PizzaIngredientSpawned::OnStart() {
    // Has to be read before the scale tween below starts, since each ending sizes the piece from
    // this value.
    startingScale = GetTransform().LocalScale();
    if (!pizza) pizza = Lookup::Above<PizzaController>(*this);
    if (pizza) pizzaCol = pizza->pizzaCollider;
    PW::Tween::LaunchScale(GetTransform(), kHeldScale, kResizeTime).SetEase(Ease::InOutSine);
    // A spice counts as placed from the first moment, so the touch code does not drag it along.
    objectPlaced = placedOnPizza = isSpice;
    if (isSpice) isInteractable = false;
}

void PizzaIngredientSpawned::OnTouchFixedUpdate() {
    if (isInteractable && !objectPlaced) FollowFinger();
    if (pizza && pizza->IsBeingEaten()) Interfaces::BVTouchInfo::ForceTouchEnd(GetTransform(), true);
}

void PizzaIngredientSpawned::OnTouchEnded() {
    objectPlaced = true;
    const Collider* below = Physics::OverlapPoint(GetTransform().Position2D());
    // This test comes before the pizza's, so a piece released over its own spawner flies by itself
    // and skips the miss.
    if (below && spawner && below == spawner->col) return FlyToPizza();

    FollowFinger();
    if (!below || below != pizzaCol) return Miss();
    Land();
    Bounce();
}

void PizzaIngredientSpawned::FlyToPizza() {
    autoPlacement = true;
    // Without a pizza collider there is nowhere to fly to, so the piece goes.
    if (!pizzaCol) return GetObject().Destroy();
    Transform& piece = GetTransform();
    const Vec2 offset = Random::InsideUnitCircle() * pizzaCol->Radius() * kAutoPlacementSpread;
    const Vec3 spot = WithZ(pizzaCol->GetTransform().Position2D() + offset, piece.Position().z);
    // Land runs between the two steps, so the piece is on target only on arrival, while
    // autoPlacement already makes IsPlaced true during the flight.
    Tweens::Sequence(this)
        .Append(Tweens::Move(piece, spot, kAutoPlacementTime).SetEase(Ease::InOutSine))
        .AppendCallback({this, &PizzaIngredientSpawned::OnIngredientTweenFinished})
        .Append(Tweens::Scale(piece, startingScale, kResizeTime).SetEase(Ease::InOutSine));
}

void PizzaIngredientSpawned::Land() {
    placedOnPizza = true;
    if (!pizza) return;
    PW::SoundManager::PlayRandomSound(pizza->ingredientPlacedOnPizzaSounds);
    GetTransform().SetParent(pizza->ingredientsSpawnedParent);
}

void PizzaIngredientSpawned::Bounce() {
    Transform& piece = GetTransform();
    const float time = isSpice ? kSpiceBounceTime : kToppingBounceTime;
    // The swell and the return take equally long, so a topping bounces for 0.6 seconds and a spice
    // for 0.3.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(piece, piece.LocalScale() * kBounceScale, time).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(piece, startingScale, time).SetEase(Ease::InOutSine));
}

void PizzaIngredientSpawned::Miss() {
    Tweens::Scale(GetTransform(), startingScale * kMissedScale, kMissedShrinkTime).SetEase(Ease::InOutCubic);
    Tumble(Constants::SortingLayers::Grumo);
    if (pizza) PW::SoundManager::PlayRandomSound(pizza->ingredientPlacedOutsidePizzaSounds);
}

}  // namespace SL
