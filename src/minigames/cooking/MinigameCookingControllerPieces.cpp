// A piece's way from its source, under the finger, into the pot, the chef's mouth or thin air.

#include "assets/analytics/AppAnalyticsManager.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "framework/constants/Cam.h"
#include "framework/constants/SortingLayers.h"
#include "framework/pool/EntityPool.h"
#include "framework/tween/Tween.h"
#include "minigames/cooking/MinigameCookingController.h"
#include "minigames/cooking/SeagullCookingAnimator.h"
#include "minigames/shared/Minigame.h"
#include "sound/SoundManager.h"

using namespace engine;
using MinigameCookingAnalytics::IngredientPlaced;
using PW::AppAnalyticsManager;
using PW::SoundManager;
namespace SortingLayers = PW::Constants::SortingLayers;

namespace DM {
namespace {

// Follows an ingredient piece from the touch that takes it out of the pool to the moment it goes
// back. OnTouchBegan finds the source and fetches a piece, OnTouchUpdated moves it with the
// finger, and OnTouchEnded sends it to the pot, to the chef or into a fall. The held piece lives
// in m_spawnedIngredientGO, and while that is set no second one can be picked up. Pieces are
// reused, so picking one up must undo what its last trip did to its scale, layer and body. The
// piece that fills the last soup layer starts the ending through ComputeSoup.
constexpr float kFingerRadius = 1.0f;
constexpr float kFarthestSource = 100.0f;
// A shorter touch counts as a tap and sends the piece to the pot from wherever it is.
constexpr float kLongestTap = 0.25f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kRegrowDelay = 0.7f;
constexpr float kRegrowSeconds = 1.0f;
constexpr float kSinkSeconds = 0.2f;

namespace toss {
constexpr float kLegSeconds = 0.4f;
constexpr float kHoverSeconds = 0.25f;
constexpr float kSpin = 600.0f;
// Slightly longer than the moves, which take 0.4 + 0.25 + 0.4 = 1.05 seconds, so the piece turns
// during its whole flight.
constexpr float kSpinSeconds = 1.1f;
}  // namespace toss

namespace feed {
constexpr float kSpin = -720.0f;
constexpr float kSpinSeconds = 1.5f;
constexpr float kMunchDelay = 0.75f;
constexpr Vec2 kShortestHop{4.0f, -4.0f};
constexpr Vec2 kLongestHop{8.0f, 6.0f};
// Less than the two thirds that the move to the mouth takes, so the piece has shrunk away just
// before it arrives.
constexpr float kShrinkThirds = 1.8f;
}  // namespace feed

namespace fall {
constexpr float kGravityScale = 2.5f;
constexpr float kSlowestSpin = 400.0f;
constexpr float kFastestSpin = 1000.0f;
constexpr float kSeconds = 3.0f;
}  // namespace fall

void SetSortingLayer(const SceneObject& piece, std::string_view layer) {
    if (auto* look = piece.Get<Renderer>()) look->SetSortingLayer(layer);
}

void ReturnToPool(const SceneObject* piece) {
    if (!piece) return;
    // Tweens can come from two systems, and both must be stopped. One left running would go on
    // changing the piece after the pool has handed it out again.
    Tweens::KillOf(piece);
    PW::Tween::CancelTweensInObject(piece);
    ObjectPooler::EntityPool::Release(piece);
}

// With no place set, the piece's own position is used and the move leads nowhere, while the steps
// after it still run.
Vec3 PositionOr(const Transform* place, const SceneObject& fallback) {
    return (place ? *place : fallback.GetTransform()).Position();
}

}  // namespace

void MinigameCookingController::OnTouchBegan(Vec3 worldPos) {
    if (m_spawnedIngredientGO || m_inEnding) {
        Log::Info("Debug", "already a selected spawned ingredient");
        return SL::Minigame::DropLongTouch();
    }
    m_ingredientSpawnedTimer = 0.0f;
    const Ingredient* ingredient = IngredientAt(worldPos);
    if (!ingredient) return SL::Minigame::DropLongTouch();
    // Kept as an index and looked up again in OnTouchEnded, which relies on index being the
    // ingredient's position in the list.
    m_selectedIngredient = ingredient->index;
    m_spawnedIngredientGO = InstantiateIngredientSpawner(*ingredient);
}

const Ingredient* MinigameCookingController::IngredientAt(Vec2 point) const {
    const Ingredient* found = nullptr;
    float nearest = kFarthestSource;
    for (const Collider* hit : Physics::OverlapCircleAll(point, kFingerRadius)) {
        // Measured to the collider's transform, not to its edge.
        const float distance = glm::distance(point, hit->GetTransform().Position2D());
        if (distance >= nearest) continue;
        nearest = distance;
        for (const Ingredient& ingredient : ingredients) {
            // The collider must sit on the very transform named by the ingredient; one on a child
            // would not match.
            if (ingredient.transform == &hit->GetTransform()) found = &ingredient;
        }
    }
    return found;
}

void MinigameCookingController::StopAttracting() {
    for (const Ingredient& ingredient : ingredients) {
        if (!ingredient.transform) continue;
        PW::Tween::CancelTweensInObject(ingredient.transform);
        // A tween cut short leaves the source at some scale in between, hence the reset.
        ingredient.transform->SetLocalScale(Vec3(1.0f));
    }
}

auto MinigameCookingController::InstantiateIngredientSpawner(const Ingredient& ingredient) -> Piece {
    SceneObject* piece = ObjectPooler::EntityPool::Get(ingredient.ingredientTemplate);
    // Nothing has changed yet at this point, so if the pool gives no piece, the hint, the sources
    // and the chef stay as they were.
    if (!piece) return nullptr;
    if (std::exchange(m_firstClick, false)) StopAttracting();
    SetActive(finger, false);
    m_tutorialTimer = 0.0f;
    PlayChefIngredientSelectedIdleAnimation();
    SoundManager::PlaySound(ingredient.pickSound);
    PulsePot();

    Transform& source = *ingredient.transform;
    // Read from the template, because a reused piece may still have the zero scale that Swallow
    // left it with.
    const Vec3 scale = ingredient.ingredientTemplate->GetTransform().LocalScale();
    piece->GetTransform().SetPosition(source.Position());
    piece->GetTransform().SetRotation(source.Rotation());
    SetSortingLayer(*piece, SortingLayers::Foreground);
    // A piece that fell on its last trip has a body under gravity, which would pull it away from
    // the finger.
    if (auto* body = piece->Get<Body>()) body->SetKinematic(true);
    Tweens::Scale(piece, scale * ingredient.scaleMultiplier, kGrowSeconds).From(scale).SetEase(Ease::InOutSine);

    // The source may still be growing back from the last pick, and two tweens would then fight
    // over its scale.
    Tweens::KillOf(source);
    // The source is at full size again 0.7 + 1.0 = 1.7 seconds after the pick.
    Tweens::Scale(source, scale, kRegrowSeconds).From(0.0f).SetDelay(kRegrowDelay).SetEase(Ease::InOutSine);
    return piece;
}

void MinigameCookingController::OnTouchUpdated(Vec3 worldPos) {
    if (!m_spawnedIngredientGO) return;
    // Adds up the holding time by which OnTouchEnded tells a drag from a tap.
    m_ingredientSpawnedTimer += Time::Delta();
    if (const ChefIdle idle = ChefIdleFor(worldPos); idle != currentChefIdle) PlayChefIdle(idle);
    m_spawnedIngredientGO->GetTransform().SetPosition2D(worldPos);
}

void MinigameCookingController::OnTouchEnded(Vec3, float velocityXScreen, float velocityYScreen) {
    // Emptying the hand first lets the next piece be picked up while this one is still flying.
    const Piece piece = std::exchange(m_spawnedIngredientGO, nullptr);
    if (!piece) return;
    CalmPot();

    const Ingredient& ingredient = ingredients[m_selectedIngredient];
    const bool isDragged = std::exchange(m_ingredientSpawnedTimer, 0.0f) >= kLongestTap;
    // After 0.2 seconds the pot is the target, whatever lies under the piece; after 0.3 seconds
    // the place decides. If no pot is set, a tap finds no target and the piece falls.
    const Transform* target = isDragged ? DropTargetAt(piece->GetTransform().Position2D()) : cookingPot.Get();
    const auto report = [&](IngredientPlaced placed) {
        MinigameCookingAnalytics::SendEvent_IngredientSelected(ingredient.name, isDragged, placed);
    };
    if (!target) {
        ReleaseSpawnedObjectWithoutTouchingAnything(piece, {velocityXScreen, velocityYScreen});
        report(IngredientPlaced::outside);
    } else if (target == cookingPot) {
        MoveIngredientToCookingPot(piece, ingredient);
        report(IngredientPlaced::on_pot);
    } else {
        Start(MoveIngredientToChef(piece, ingredient.seagullReaction));
        report(IngredientPlaced::on_chef);
    }
}

// Takes the first hit that is the pot or the chef. As with the sources, the collider has to be on
// that same transform.
const Transform* MinigameCookingController::DropTargetAt(Vec2 point) const {
    for (const Collider* hit : Physics::OverlapCircleAll(point, kFingerRadius)) {
        const Transform* target = &hit->GetTransform();
        if (target == cookingPot || target == chef) return target;
    }
    return nullptr;
}

void MinigameCookingController::MoveIngredientToCookingPot(Piece piece, const Ingredient& ingredient) {
    // The layer is claimed at the throw, not at the landing, so two pieces in the air at once get
    // different ones, such as 0 and 1.
    const int layer = currentNumberOfIngredients++;
    ++m_ingredientsInSoup[ingredient.index].number;
    AppAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
    // Names the piece to come: the first throw raises the count to 1 and starts place_item_2.
    AppAnalyticsManager::StartActionWithTime(fmt::format("place_item_{}", currentNumberOfIngredients + 1));
    movingTween = true;
    SoundManager::PlaySound(soundIngredientPlacingToPot);
    if (seagullAnimator) seagullAnimator->AddTasteValue(ingredient.seagullReaction);
    PlayChefIngredientToPotActionAnimation();

    // Material and round are copied because this runs on landing, long after the method and its
    // reference to the ingredient are done.
    const auto land = [this, piece, layer, material = ingredient.material, round = m_numberOfRounds] {
        movingTween = false;
        SplashIntoPot();
        Swallow(piece);
        // A piece may be one too many, or even have been meant for the dish before.
        if (round != m_numberOfRounds || layer >= currentTargetNumberOfIngredients) return;
        RaiseSoupLayer(layer, material);
        // With a target of 3, the layers are 0, 1 and 2, and the landing of layer 2 starts the
        // ending. A piece with layer 3 has already left above, so the dish is not cooked twice.
        if (layer + 1 == currentTargetNumberOfIngredients) ComputeSoup();
    };
    const Vec3 above = PositionOr(Random::Pick(middlePointPositions), *piece);
    const Vec3 inside = PositionOr(ingredientsFinalPosition, *piece);
    Tweens::Sequence(piece)
        .Append(Tweens::Move(piece, above, toss::kLegSeconds).SetEase(Ease::InOutQuart))
        .AppendInterval(toss::kHoverSeconds)
        .Append(Tweens::Move(piece, inside, toss::kLegSeconds).SetEase(Ease::InOutSine))
        .Insert(0.0f, Tweens::RotateBy(piece, toss::kSpin, toss::kSpinSeconds))
        .OnComplete({this, land});
}

/// In thirds of the feeding time: one for a hop, one while the chef gets ready, and two into the mouth.
Routine MinigameCookingController::MoveIngredientToChef(Piece piece, SeagullReaction taste) {
    // By default a third is 0.33 seconds. The hop ends at 0.33, the move to the mouth starts at
    // 0.67, and the piece arrives at 1.33, so the whole trip is longer than
    // ingredientToChefAnimTime.
    const float third = ingredientToChefAnimTime / 3.0f;
    const Vec3 hop{Random::Range(feed::kShortestHop.x, feed::kLongestHop.x),
                   Random::Range(feed::kShortestHop.y, feed::kLongestHop.y), 0.0f};
    PW::Tween::LaunchRotationZ(piece, feed::kSpin, feed::kSpinSeconds).SetEase(Ease::InOutSine);
    // Runs on its own clock, not in thirds; with the default time, 0.75 seconds falls just after
    // the piece sets off for the mouth.
    After(feed::kMunchDelay, &MinigameCookingController::PlayChefEatingSound);
    SoundManager::PlaySound(soundIngredientPlacingToPot);
    co_await Tweens::Move(piece, hop, third).SetRelative().SetEase(Ease::InOutSine);

    seagullAnimator ? seagullAnimator->PlayReaction(taste) : PlayChefIngredientToChefActionAnimation();
    co_await Seconds(third);
    // The piece may have gone during the waits, and the tweens below need it.
    if (!piece) co_return;
    Tweens::Scale(piece, 0.0f, feed::kShrinkThirds * third).SetEase(Ease::InQuad);
    co_await Tweens::Move(piece, PositionOr(chefEatPosition, *piece), 2.0f * third).SetEase(Ease::InOutSine);
    Swallow(piece);
}

void MinigameCookingController::ReleaseSpawnedObjectWithoutTouchingAnything(Piece piece, Vec2 screenVelocity) {
    SoundManager::PlaySound(soundIngredientFalling);
    PlayChefBaseIdleAnimation();
    Body& body = piece->GetOrAdd<Body>();
    body.SetKinematic(false);
    body.SetGravityScale(fall::kGravityScale);
    if (const Camera* camera = PW::Constants::Cam::Main()) {
        // Subtracting the converted origin removes the camera's position and leaves a plain
        // velocity. If 100 pixels are one world unit, a flick of 300 pixels per second becomes 3
        // units per second.
        body.SetVelocity(camera->ScreenToWorldPoint(screenVelocity) - camera->ScreenToWorldPoint(Vec2(0.0f)));
    }
    body.SetAngularVelocity(Random::Range(fall::kSlowestSpin, fall::kFastestSpin));
    After(fall::kSeconds, [piece] { ReturnToPool(piece); });
}

/// The piece slips behind the pot's front, or the chef, and is gone.
void MinigameCookingController::Swallow(Piece piece) {
    if (!piece) return;
    // Undoes the Foreground layer given at pick-up, which kept the piece in front while it was
    // held and in flight.
    SetSortingLayer(*piece, SortingLayers::Default);
    // The piece goes back to the pool only when the shrinking is done, since ReturnToPool stops
    // its tweens.
    Tweens::Scale(piece, 0.0f, kSinkSeconds).SetEase(Ease::InQuad).OnComplete({this, [piece] { ReturnToPool(piece); }});
}

}  // namespace DM
