/*
 * Dresses a finished dish in two colours and a garnish, then plays its appearance and one of two
 * exits. Init stores the look and applies it, but leaves the garnish hidden. ResetToFirstPosition
 * restores the pose noted in OnWake, and ShowDishAfterTimeCR later reveals plate and garnish
 * together. Both exits move or shrink the plate and are held in m_exit, which is killed when the
 * component is disabled. A dish that has left therefore needs ResetToFirstPosition before it is
 * shown again.
 */
#include "minigames/cooking/MinigameCookingResult.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "ui/screen/ObjectAdapters.h"

using namespace engine;

ENGINE_TYPE(DM::MinigameCookingResult);

namespace DM {
namespace {

constexpr int kPatternAbovePlate = 5;
constexpr float kSpinSeconds = 1.0f;
constexpr float kBackdropFadeSeconds = 0.66f;
constexpr float kSwallowSeconds = 0.5f;
constexpr float kSwallowedScale = 0.1f;
constexpr float kThrowDelay = 0.5f;
constexpr float kThrowSeconds = 1.01f;
constexpr float kThrownX = -30.0f;

void Paint(const MinigameCookingResult::Renderers& parts, Color color) {
    for (Renderer* part : parts) {
        if (part) part->SetColor(color);
    }
}

}  // namespace

void MinigameCookingResult::Describe(Schema<MinigameCookingResult>& schema) {
    using Self = MinigameCookingResult;
    schema.Field("tweenParent", &Self::tweenParent)
        .Field("ratioScaler", &Self::ratioScaler)
        .Field("baseSprite", &Self::baseSprite)
        .Field("patternParent", &Self::patternParent)
        .Field("background", &Self::background)
        .Field("color1VectorRenderers", &Self::color1VectorRenderers)
        .Field("color1SpriteRenderers", &Self::color1SpriteRenderers)
        .Field("color2VectorRenderers", &Self::color2VectorRenderers)
        .Field("color2SpriteRenderers", &Self::color2SpriteRenderers)
        .Field("color1", &Self::color1)
        .Field("color2", &Self::color2)
        .Field("patternIngredients", &Self::patternIngredients)
        .Field("layerOrderPatternSprites", &Self::layerOrderPatternSprites);
}

// The pose is noted before an exit can change it. Without a tweenParent the defaults stay, and
// ResetToFirstPosition does not use them then.
void MinigameCookingResult::OnWake() {
    if (!ratioScaler) ratioScaler = GetInChildren<ScaleObjectDependingOnRatio>(Inactive::Include);
    if (!tweenParent) return;
    m_resultStartLocalPos = tweenParent->LocalPosition();
    m_resultStartScale = tweenParent->LocalScale();
}

void MinigameCookingResult::Init(Color first, Color second, std::vector<Ingredient> pattern) {
    GetTransform().SetPosition(Vec3(0.0f));
    // ResetToFirstPosition restores place and scale but not the angle, so a tilt left by an exit
    // that was cut short in its spin is cleared here.
    if (tweenParent) tweenParent->SetAngle(0.0f);
    color1 = first;
    color2 = second;
    patternIngredients = std::move(pattern);
    SetColors();
    SetPatternSprites();
}

void MinigameCookingResult::SetColors() {
    Paint(color1VectorRenderers, color1);
    Paint(color1SpriteRenderers, color1);
    Paint(color2VectorRenderers, color2);
    Paint(color2SpriteRenderers, color2);
}

void MinigameCookingResult::SetPatternSprites() {
    if (!patternParent) return Log::Error("Could not find pattern from resources for final dish");
    // A plate at order 10 puts the first garnish at 15. Without a plate the order set in the scene
    // is kept.
    if (baseSprite) layerOrderPatternSprites = baseSprite->SortingOrder() + kPatternAbovePlate;
    // With seven children and three ingredients the slots take 0, 1, 2, 0, 1, 2, 0. The test for
    // an empty list also keeps the modulo below from dividing by zero.
    for (int k = 0; k < patternParent->ChildCount() && !patternIngredients.empty(); ++k) {
        const Ingredient& ingredient = patternIngredients[k % patternIngredients.size()];
        auto& garnish = patternParent->Child(k)->GetObject().GetOrAdd<SpriteRenderer>();
        if (baseSprite) garnish.SetSortingLayer(baseSprite->SortingLayer());
        // Each piece lies one order above the one before it, so overlapping pieces have a fixed
        // order.
        garnish.SetSortingOrder(layerOrderPatternSprites + k);
        garnish.SetColor(Color());
        garnish.SetSprite(ingredient.dishPatternSprite);
        // Also when there is none, or the last dish's would stay.
        garnish.SetSharedMaterial(ingredient.specialMaterialForPatternIngredient);
    }
    // The garnish stays out of sight until ShowDishAfterTimeCR switches it on with the plate.
    SetActive(patternParent, false);
}

void MinigameCookingResult::ResetToFirstPosition() {
    GetObject().SetActive(true);
    GetTransform().SetPosition(Vec3(0.0f));
    SetActive(tweenParent, false);
    SetActive(patternParent, false);
    SetActive(background, true);
    // The backdrop is active but fully transparent, ready to be faded in.
    if (background) background->SetAlpha(0.0f);
    if (tweenParent) {
        tweenParent->SetLocalPosition(m_resultStartLocalPos);
        tweenParent->SetLocalScale(m_resultStartScale);
    }
    // The scaler runs last, so that restoring the recorded scale cannot overwrite what it sets.
    if (ratioScaler) ratioScaler->SetScale();
}

Routine MinigameCookingResult::ShowDishAfterTimeCR(float time) {
    co_await Seconds(time);
    SetActive(tweenParent, true);
    SetActive(patternParent, true);
}

// The dish shrinks to a tenth by 0.5 s and is hidden at that moment, while the spin runs on unseen
// to 1 s. The backdrop then fades until 1.66 s, when onEndAction is called.
void MinigameCookingResult::PlayEatDishAnimation(const Transform* chefEatPosition, Callback<> onEndAction) {
    m_exit = Tweens::Sequence(this)
                 .Append(Tweens::RotateBy(tweenParent, 360.0f, kSpinSeconds).SetEase(Ease::InQuad))
                 .Join(Tweens::Scale(tweenParent, kSwallowedScale, kSwallowSeconds))
                 .InsertCallback(kSwallowSeconds, {this, [this] { SetActive(tweenParent, false); }})
                 .Insert(kSpinSeconds, FadeBackdropOut())
                 .OnComplete(std::move(onEndAction));
    // The move ends together with the shrinking, so it does not lengthen the sequence. Without a
    // position the dish shrinks where it stands.
    if (chefEatPosition) m_exit.Insert(0.0f, Tweens::Move(tweenParent, chefEatPosition->Position(), kSwallowSeconds));
}

// The backdrop fades from 0 to 0.66 s. At 0.5 s onStartAction is called and the throw begins; the
// spin ends at 1.5 s and the slide at 1.51 s, so the slide decides when onEndAction comes.
void MinigameCookingResult::PlayDiscardDishAnimation(Callback<> onStartAction, Callback<> onEndAction) {
    m_exit = Tweens::Sequence(this)
                 .Append(FadeBackdropOut())
                 .InsertCallback(kThrowDelay, std::move(onStartAction))
                 .Insert(kThrowDelay, Tweens::RotateBy(tweenParent, 360.0f, kSpinSeconds).SetEase(Ease::InOutSine))
                 .Insert(kThrowDelay, Tweens::LocalMoveX(tweenParent, kThrownX, kThrowSeconds).SetEase(Ease::InOutSine))
                 .OnComplete(std::move(onEndAction));
}

// Sets no start time of its own: each exit places the fade in its sequence, at the beginning for a
// discarded dish and after the spin for an eaten one.
TweenHandle MinigameCookingResult::FadeBackdropOut() const {
    return Tweens::Fade(background, 0.0f, kBackdropFadeSeconds).SetEase(Ease::InOutSine);
}

}  // namespace DM
