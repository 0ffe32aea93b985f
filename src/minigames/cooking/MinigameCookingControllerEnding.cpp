// From the full pot to the dish, and clearing it away.

#include "assets/AssetAddressManager.h"
#include "assets/analytics/AppAnalyticsManager.h"
#include "effects/particles/Explosion.h"
#include "engine/core/Core.h"
#include "engine/render/PictureRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/constants/SortingLayers.h"
#include "framework/constants/Vectors.h"
#include "minigames/cooking/MinigameCookingController.h"
#include "minigames/cooking/MinigameCookingResult.h"
#include "minigames/cooking/SeagullCookingAnimator.h"
#include "sound/SoundManager.h"

using namespace engine;
using PW::SoundManager;

namespace DM {
namespace {

// Turns the counted ingredients into a dish, plays the ending and later puts the dish away.
// ComputeSoup works out the recipe and hands it to ServeDish, by way of LoadDish if the ingredient
// has no dish object yet; ServeDish then starts LaunchEndingAnimation, which reveals the dish
// through ShowFinalDish. These steps share m_currentResult, which is set while a dish is in use
// and emptied by DestroyCurrentResult. The dish objects are kept by their ingredients and used
// again in later rounds.
constexpr float kForgetNumberDelay = 0.5f;
constexpr float kDimAlpha = 0.66f;
constexpr float kDimDelay = 1.25f;
constexpr float kDimSeconds = 1.0f;
// Outlasts the dimming, which ends after 1.25 + 1.0 = 2.25 seconds, so the backdrop is dark before
// the pot boils over.
constexpr float kSimmerSeconds = 2.5f;
constexpr float kBoilOverStrength = 0.5f;
constexpr int kBoilOverVibrato = 4;
constexpr float kRevealDelay = 0.15f;
constexpr float kResetButtonDelay = 1.0f;
// Sorting orders above the dish's backdrop.
constexpr int kPotAboveBackdrop = 1;
// One more than the pot: with a backdrop at order 10, the pot gets 11 and the chef 12.
constexpr int kTasterAboveBackdrop = 2;

std::string DishAddress(const Ingredient& ingredient) {
    return fmt::format("{}/Resources/{}{}", PW::Constants::Apps::Deepmere, ingredient.dishTemplateFromResources,
                       PW::Constants::AssetAddresses::kTemplateExtension);
}

}  // namespace

MinigameCookingResult* MinigameCookingController::CurrentResult() const {
    return m_currentResult;
}

void MinigameCookingController::ComputeSoup() {
    // Set before any loading begins, so that OnTouchBegan refuses new pieces while the dish is
    // still on its way.
    m_inEnding = true;
    SetActive(finger, false);
    const Recipe recipe = Recipe::Of(m_ingredientsInSoup);
    MinigameCookingResult* dish = ingredients[recipe.first].cookingResult;
    dish ? ServeDish(dish, recipe) : LoadDish(recipe);
}

/// The loaded dish stays the ingredient's own from then on.
void MinigameCookingController::LoadDish(const Recipe& recipe) {
    // Serves both a failed load and a template that yields no dish. The round is abandoned and a
    // new one starts at once, without animation.
    const auto giveUp = [this](const std::string&) {
        Log::Error("Minigame result could not be found");
        PW::AppAnalyticsManager::SendEvent_LevelQuit("error_loading_level");
        StartNewGame(false, 0.0f);
    };
    const auto serve = [this, recipe, giveUp](const SceneObject& loaded) {
        MinigameCookingResult* dish = Instantiate(loaded.Get<MinigameCookingResult>());
        ingredients[recipe.first].cookingResult = dish;
        dish ? ServeDish(dish, recipe) : giveUp(loaded.Name());
    };
    PW::AssetAddressManager::LoadTemplateAsync(DishAddress(ingredients[recipe.first]), {this, serve}, {this, giveUp});
}

void MinigameCookingController::ServeDish(MinigameCookingResult* dish, const Recipe& recipe) {
    DestroyCurrentResult();  // A quick cook is done before the last dish has been eaten.
    // Has to come after the old dish is put away: both rounds may use the same object, and the
    // reverse order would clear away the new dish.
    m_currentResult = dish;
    SetActive(dish, false);

    std::vector<Ingredient> pattern;
    // The recipe holds indices into ingredients. If first is 2 and second is 0, the dish object is
    // that of ingredient 2 and the two colours come from ingredient 0.
    for (int index : recipe.pattern) pattern.push_back(ingredients[index]);
    const Ingredient& second = ingredients[recipe.second];
    dish->Init(second.color1, second.color2, std::move(pattern));
    m_ending = Start(LaunchEndingAnimation());
}

// Counted from the start, the pot rattles and shakes at 2.5 seconds, the dish is called for at
// 2.65, and the reset button and OnGameFinished follow at 3.65.
Routine MinigameCookingController::LaunchEndingAnimation() {
    if (!m_currentResult) co_return Log::Error("this is wrong in everyway, no result found!");
    Log::Info("Player", "Start ending animation");
    m_currentResult->ResetToFirstPosition();
    PlayChefEndingAnimation();
    HideChefNumberSprite(kForgetNumberDelay);
    if (Renderer* backdrop = m_currentResult->background) {
        // Lifts the pot in front of the backdrop, so that it is not covered when the backdrop
        // fades in. ShowFinalDish schedules the way back.
        SetCookingPotOrderInLayer(backdrop->SortingOrder() + kPotAboveBackdrop, backdrop->SortingLayer());
        Tweens::Fade(backdrop, kDimAlpha, kDimSeconds).SetDelay(kDimDelay).SetEase(Ease::InOutSine);
    }

    co_await Seconds(kSimmerSeconds);
    PlayCauldronRattleEnd();
    ShakePot(kBoilOverStrength, kBoilOverVibrato);
    co_await Seconds(kPotShakeSeconds);
    ShowFinalDish();

    co_await Seconds(kResetButtonDelay);
    SetActive(resetButton, true);
    OnGameFinished.Invoke();
}

void MinigameCookingController::ShowFinalDish() {
    if (particlesFinalCook) particlesFinalCook->Play();
    SoundManager::PlayRandomSound(soundsBubbles);
    SoundManager::PlaySoundWithDelay(soundDishAppereance, kRevealDelay);
    // By default this is 0.15 seconds, the same as kRevealDelay, so the pot drops back just as the
    // dish is due. It is scheduled before the check for a dish, so the order is restored without
    // one too.
    After(endAnimationTimeToSetPotLayerBack, &MinigameCookingController::RestorePotOrder);
    if (!m_currentResult) return;

    m_currentResult->ShowFinalDishAfterTime(kRevealDelay);
    if (const Renderer* backdrop = m_currentResult->background; backdrop && seagullAnimator) {
        // Brings the chef in front of the dimmed scene to eat; DestroyCurrentResult puts the order
        // back.
        SetChefOrderInLayer(backdrop->SortingOrder() + kTasterAboveBackdrop, backdrop->SortingLayer());
    }
}

void MinigameCookingController::ResetMinigameInternalWithDishAnimation(bool animate, Callback<> onFinished) {
    if (!animate) {
        DestroyCurrentResult();
        RestorePotOrder();
        if (cookingPot) cookingPot->SetPosition(m_cookingPotStartPosition);
        return onFinished();
    }
    if (!m_currentResult) return;

    // With animation the dish stays the current result until its own animation calls this.
    const Callback<> putAway(this, &MinigameCookingController::DestroyCurrentResult);
    if (seagullAnimator) {
        seagullAnimator->PlayEndingReaction();
        m_currentResult->PlayEatDishAnimation(chefEatPosition, putAway);
    } else {
        m_currentResult->PlayDiscardDishAnimation({this, &MinigameCookingController::PlayCauldronRattleEnd}, putAway);
    }
}

void MinigameCookingController::DestroyCurrentResult() {
    // Emptying the field first makes a repeated call harmless. Despite the name, the object
    // survives: it is moved far off and switched off, and its ingredient keeps it for another
    // round.
    const MinigameCookingResult* dish = std::exchange(m_currentResult, nullptr);
    if (!dish) return;
    dish->GetTransform().SetPosition(PW::Constants::Vectors::Far);
    SetActive(dish, false);
    if (seagullAnimator) SetChefOrderInLayer(0, PW::Constants::SortingLayers::Default);
}

void MinigameCookingController::PlayDishDiscardedSound() {
    SoundManager::PlaySound(soundDishDiscard);
}

}  // namespace DM
