/*
 * Sets up the cooking minigame and starts its rounds, each with a target number of ingredients.
 * StartUpCR prepares the button, pot, chef and ingredients and then begins the first round;
 * RestartGame reports the level as complete and begins the next. StartNewGame resets what the
 * rounds share: the target, the counts in m_ingredientsInSoup and the ending. OnUpdate measures
 * idle time and brings back the finger hint, and OnDestroy reports the rounds played.
 */
#include "minigames/cooking/MinigameCookingController.h"

#include "assets/analytics/AppAnalyticsManager.h"
#include "effects/motion/FollowBezierCurve.h"
#include "effects/particles/Explosion.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/PictureRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "framework/pool/EntityPool.h"
#include "framework/tween/Tween.h"
#include "minigames/cooking/MinigameCookingResult.h"
#include "minigames/cooking/SeagullCookingAnimator.h"
#include "minigames/shared/Minigame.h"
#include "ui/touch/TouchManager.h"

using namespace engine;
using PW::AppAnalyticsManager;

ENGINE_TYPE(DM::MinigameCookingController);

namespace DM {
namespace {

constexpr float kAttractScale = 1.15f;
constexpr float kAttractSeconds = 0.5f;
/// Long enough for the last dish to be gone.
constexpr float kThinkDelay = 1.66f;

}  // namespace

void MinigameCookingController::Describe(Schema<MinigameCookingController>& schema) {
    using Self = MinigameCookingController;
    // One rule for the animation names below, tied to the skeleton in skeletonAnimation.
    const TextRule isAnimation = &IsAnimationOf<&Self::skeletonAnimation>;
    schema.Field("ingredients", &Self::ingredients)
        .Field("specialReceipts", &Self::specialReceipts)
        .Field("minMaxNumberOfIngredients", &Self::minMaxNumberOfIngredients)
        .Field("resetButton", &Self::resetButton)
        .Field("OnNewGameStarted", &Self::OnNewGameStarted)
        .Field("OnGameFinished", &Self::OnGameFinished)
        .Field("levelIdAnalytic", &Self::levelIdAnalytic)
        .Field("cookingPot", &Self::cookingPot)
        .Field("cookingPotBack", &Self::cookingPotBack)
        .Field("ingredientsFinalPosition", &Self::ingredientsFinalPosition)
        .Field("middlePointPositions", &Self::middlePointPositions)
        .Field("particles_IngredientEntered", &Self::particles_IngredientEntered)
        .Field("particlesFinalCook", &Self::particlesFinalCook)
        .Field("endAnimationTimeToSetPotLayerBack", &Self::endAnimationTimeToSetPotLayerBack)
        .Field("soupMaterialsParent", &Self::soupMaterialsParent)
        .Field("soupMaterialsPositionsAndScalesByNumber", &Self::soupMaterialsPositionsAndScalesByNumber)
        .Field("soupLateralNumbersParent", &Self::soupLateralNumbersParent)
        .Field("startSoupOffsetYValue", &Self::startSoupOffsetYValue)
        .Field("targetSoupOffsetYValue", &Self::targetSoupOffsetYValue)
        .Field("insideIngredientUpTweenTime", &Self::insideIngredientUpTweenTime)
        .Field("chef", &Self::chef)
        .Field("chefEatPosition", &Self::chefEatPosition)
        .Field("skeletonAnimation", &Self::skeletonAnimation)
        .Field("skeletonAnimationCenterTransform", &Self::skeletonAnimationCenterTransform)
        .Field("idleBaseAnim", &Self::idleBaseAnim, isAnimation)
        .Field("idleIngredientSelectedAnim", &Self::idleIngredientSelectedAnim, isAnimation)
        .Field("idleIngredientOnChefAnim", &Self::idleIngredientOnChefAnim, isAnimation)
        .Field("idleIngredientOnPotAnim", &Self::idleIngredientOnPotAnim, isAnimation)
        .Field("actionIngredientToPotAnim", &Self::actionIngredientToPotAnim, isAnimation)
        .Field("actionIngredientToChefAnim", &Self::actionIngredientToChefAnim, isAnimation)
        .Field("actionEndingAnim", &Self::actionEndingAnim, isAnimation)
        .Field("ingredientToChefAnimTime", &Self::ingredientToChefAnimTime)
        .Field("seagullAnimator", &Self::seagullAnimator)
        .Field("thinkingBubblesParent", &Self::thinkingBubblesParent)
        .Field("chefNumberSprite", &Self::chefNumberSprite)
        .Field("numberResources", &Self::numberResources)
        .Field("showTutorialTime", &Self::showTutorialTime)
        .Field("finger", &Self::finger)
        .Field("bezierFollower", &Self::bezierFollower)
        .Field("soundCauldronRattle", &Self::soundCauldronRattle)
        .Field("soundCauldronRattleEnd", &Self::soundCauldronRattleEnd)
        .Field("soundIngredientFalling", &Self::soundIngredientFalling)
        .Field("soundIngredientPlacingToPot", &Self::soundIngredientPlacingToPot)
        .Field("soundDishAppereance", &Self::soundDishAppereance)
        .Field("soundDishDiscard", &Self::soundDishDiscard)
        .Field("soundCrabEating", &Self::soundCrabEating)
        .Field("soundsSplash", &Self::soundsSplash)
        .Field("soundsBubbles", &Self::soundsBubbles)
        .Field("soundThinkingBubbles", &Self::soundThinkingBubbles)
        .Action("RestartGame", &Self::RestartGame);
}

void MinigameCookingController::OnWake() {
    // Kept for OnDestroy, which passes it on with the number of rounds.
    m_wakeTime = Time::Now();
}

// Order matters: PrepareIngredient fills the list whose counts StartNewGame clears, and
// m_receiptNumber must hold the smallest number before the first round takes it as its target. A
// second run would append the ingredients again.
Routine MinigameCookingController::StartUpCR() {
    co_await NextFrame();
    PW::TouchManager::AddTouchListener(this);
    PrepareResetButton();
    RecordPot();
    PrepareChef();
    for (Ingredient& ingredient : ingredients) PrepareIngredient(ingredient);
    m_receiptNumber = SmallestNumber();
    StartNewGame(false, 0.0f);
    ShowFingerHint();
}

void MinigameCookingController::PrepareResetButton() {
    // Looks for the button by path only when none is assigned. If that fails too, an error is
    // logged and the start-up goes on.
    if (const SceneObject* found = resetButton ? nullptr : FindObject("MainCanvas/ResetButton")) {
        resetButton = found->Get<Button>();
    }
    if (!resetButton) return Log::Error("ResetButton not found!");
    resetButton->SetInteractable(true);
    resetButton->onClick.Add(this, &MinigameCookingController::RestartGame);
}

void MinigameCookingController::PrepareIngredient(Ingredient& ingredient) {
    // Taken before the push, so the index is the ingredient's place in m_ingredientsInSoup: the
    // third one gets 2. Recipe::Of returns indices of this kind.
    ingredient.index = static_cast<int>(m_ingredientsInSoup.size());
    m_ingredientsInSoup.push_back({ingredient.name});

    if (Transform* source = ingredient.transform) {
        const auto* look = source->Get<PictureRenderer>();
        if (look && !ingredient.sprite) ingredient.sprite = look->GetPicture();
        PW::Tween::LaunchScale(source, kAttractScale, kAttractSeconds).SetEase(Ease::InOutSine).SetPingPong();
    }
    // Comes after the sprite's own default, so a source's picture can serve the dish pattern too.
    if (!ingredient.dishPatternSprite) ingredient.dishPatternSprite = ingredient.sprite;
    ObjectPooler::EntityPool::PopulatePool(ingredient.ingredientTemplate, 1);
    SetActive(ingredient.cookingResult, false);
}

void MinigameCookingController::RestartGame() {
    // Sent before StartNewGame, which reports the start of the next level.
    AppAnalyticsManager::SendEvent_LevelComplete();
    StartNewGame(true, 0.0f);
}

// Only the clearing of the table waits for the given time; the target and the counts change at
// once.
void MinigameCookingController::StartNewGame(bool animate, float time) {
    ++m_numberOfRounds;
    OnNewGameStarted.Invoke();
    // Stops the last round's ending first, so it cannot run on into the new round.
    m_ending.Stop();
    // The flag is captured by value, because the call may come after this method has returned.
    const auto clearTable = [this, animate] { ResetMinigameInternalWithDishAnimation(animate); };
    if (time > 0.0f) {
        After(time, clearTable);
    } else {
        clearTable();
    }

    m_inEnding = false;
    // The target climbs by one each round and wraps: with a range of 2 to 4 the rounds ask for 2,
    // 3, 4 and 2 again.
    currentTargetNumberOfIngredients = m_receiptNumber;
    m_receiptNumber = m_receiptNumber < LargestNumber() ? m_receiptNumber + 1 : SmallestNumber();
    currentNumberOfIngredients = 0;
    // Only the numbers are cleared; the entries stay, so the ingredients' indices remain valid.
    for (IngredientsCountAndName& count : m_ingredientsInSoup) count.number = 0;

    SetChefNumberSprite(currentTargetNumberOfIngredients, kThinkDelay);
    ResetInsideIngredients();
    if (!seagullAnimator) PlayChefBaseIdleAnimation();
    SetActive(resetButton, false);

    // The target is part of the reported name, as in cooking_x3, so it has to be set before this.
    AppAnalyticsManager::SendEvent_LevelStart(fmt::format("{}_x{}", LevelName(), currentTargetNumberOfIngredients),
                                              false, true);
    AppAnalyticsManager::StartActionWithTime("place_item_1");
}

// Names the level for both the start event and the closing report, so the two agree.
std::string MinigameCookingController::LevelName() const {
    return levelIdAnalytic ? levelIdAnalytic->RuntimeValue() : "cooking";
}

void MinigameCookingController::OnUpdate() {
    // Idle time counts only while the finger is hidden, no ingredient piece is out and no ending
    // plays; otherwise the timer pauses here and keeps its value.
    if (!finger || finger->GetObject().IsActiveSelf() || m_spawnedIngredientGO || m_inEnding) return;
    m_tutorialTimer += Time::Delta();
    if (m_tutorialTimer > showTutorialTime) ShowFingerHint();
}

void MinigameCookingController::ShowFingerHint() {
    if (!finger || !bezierFollower) return;
    bezierFollower->ResetFastAnimation();
    SetActive(finger, true);
}

void MinigameCookingController::OnDestroy() {
    // Keeps the touch manager from holding on to a listener that is gone.
    PW::TouchManager::RemoveTouchListener(this);
    SL::Minigame::ReportRoundsPlayed(LevelName(), m_numberOfRounds, m_wakeTime);
}

}  // namespace DM
