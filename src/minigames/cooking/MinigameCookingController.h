#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "framework/modular/Variables.h"
#include "minigames/cooking/SpecialReceipt.h"
#include "ui/touch/TouchInterfaces.h"

namespace engine {
class Button;
class ParticleEmitter;
class PictureRenderer;
class SkeletonAnimation;
}  // namespace engine
namespace FX {
class Explosion;
}
namespace SKYVALE {
class SeagullCookingAnimator;
}
class FollowBezierCurveDefault;

namespace DM {

/// The cooking pot. The chef thinks of a number, the child puts that many ingredients into the pot, and the two most
/// used ones decide the dish. Its parts are in the files ...Pieces, ...Pot, ...Chef and ...Ending.
class MinigameCookingController : public engine::Component, public PW::Interfaces::ITouchLong {
public:
    enum class ChefIdle { basic, ingredientSelected, onChef, onPot };
    using Transforms = std::vector<engine::Ref<engine::Transform>>;

    std::vector<Ingredient> ingredients;
    std::vector<SpecialReceipt> specialReceipts;
    engine::Vec2 minMaxNumberOfIngredients{3.0f, 7.0f};
    engine::Ref<engine::Button> resetButton;  ///< By default "MainCanvas/ResetButton".
    engine::ActionList<> OnNewGameStarted;
    engine::ActionList<> OnGameFinished;
    engine::AssetRef<PW::Modular::StringVariable> levelIdAnalytic;

    engine::Ref<engine::Transform> cookingPot;
    engine::Ref<engine::PictureRenderer> cookingPotBack;
    engine::Ref<engine::Transform> ingredientsFinalPosition;
    Transforms middlePointPositions;  ///< Above the pot; each piece flies by one of them.
    engine::Ref<engine::ParticleEmitter> particles_IngredientEntered;
    engine::Ref<FX::Explosion> particlesFinalCook;
    float endAnimationTimeToSetPotLayerBack = 0.15f;

    engine::Ref<engine::Transform> soupMaterialsParent;  ///< One layer of soup for each piece, from the bottom up.
    /// For each number, from the smallest: children that give the layers' poses, and the marks on the pot's side.
    Transforms soupMaterialsPositionsAndScalesByNumber;
    engine::Ref<engine::Transform> soupLateralNumbersParent;
    float startSoupOffsetYValue = 1.0f;
    float targetSoupOffsetYValue = -10.0f;
    float insideIngredientUpTweenTime = 1.0f;

    engine::Ref<engine::Transform> chef;  ///< The object with the chef's collider.
    engine::Ref<engine::Transform> chefEatPosition;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::Transform> skeletonAnimationCenterTransform;
    std::string idleBaseAnim, idleIngredientSelectedAnim, idleIngredientOnChefAnim, idleIngredientOnPotAnim;
    std::string actionIngredientToPotAnim, actionIngredientToChefAnim, actionEndingAnim;
    float ingredientToChefAnimTime = 1.0f;
    /// Optional. It takes over the chef's reactions to food, and eats the dish that would be thrown away.
    engine::Ref<SKYVALE::SeagullCookingAnimator> seagullAnimator;

    engine::Ref<engine::Transform> thinkingBubblesParent;
    engine::Ref<engine::PictureRenderer> chefNumberSprite;
    std::vector<std::string> numberResources;  ///< Addresses, indexed by the number.

    float showTutorialTime = 3.0f;
    engine::Ref<engine::PictureRenderer> finger;
    engine::Ref<FollowBezierCurveDefault> bezierFollower;

    SoundName soundCauldronRattle = kDefaultCookingSound;
    SoundName soundCauldronRattleEnd = kDefaultCookingSound;
    SoundName soundIngredientFalling = kDefaultCookingSound;
    SoundName soundIngredientPlacingToPot = kDefaultCookingSound;
    SoundName soundDishAppereance = kDefaultCookingSound;
    SoundName soundDishDiscard = kDefaultCookingSound;
    SoundName soundCrabEating = kDefaultCookingSound;
    SoundNames soundsSplash{kDefaultCookingSound};
    SoundNames soundsBubbles{kDefaultCookingSound};
    SoundNames soundThinkingBubbles{kDefaultCookingSound, kDefaultCookingSound, kDefaultCookingSound};

    ChefIdle currentChefIdle = ChefIdle::basic;
    int currentNumberOfIngredients = 0;  ///< With those still on their way to the pot.
    int currentTargetNumberOfIngredients = 3;
    bool movingTween = false;

    static void Describe(engine::Schema<MinigameCookingController>& schema);

    void RestartGame();
    /// The last dish is cleared away after `time` seconds.
    void StartNewGame(bool animate, float time);
    Soup IngredientsInSoup() const { return m_ingredientsInSoup; }
    MinigameCookingResult* CurrentResult() const;

    void SetChefNumberSprite(int number, float delay);
    void HideChefNumberSprite(float delay);
    /// The pictures on the pot go along, and sort among themselves by z.
    void SetCookingPotOrderInLayer(int orderInLayer, std::string_view sortingLayer);
    void SetChefOrderInLayer(int orderInLayer, std::string_view sortingLayer);

    void PlayChefBaseIdleAnimation() { PlayChefIdle(ChefIdle::basic); }
    void PlayChefIngredientSelectedIdleAnimation() { PlayChefIdle(ChefIdle::ingredientSelected); }
    void PlayChefOnChefIdleAnimation() { PlayChefIdle(ChefIdle::onChef); }
    void PlayChefOnPotIdleAnimation() { PlayChefIdle(ChefIdle::onPot); }
    void PlayChefIngredientToPotActionAnimation() { PlayChefAction(actionIngredientToPotAnim); }
    void PlayChefIngredientToChefActionAnimation();
    void PlayChefEndingAnimation() { PlayChefAction(actionEndingAnim); }

    void PlayCauldronRattleEnd();
    void PlayDishDiscardedSound();
    void PlayChefEatingSound();

    bool AllowTouch() const override { return m_allowTouch; }
    void SetAllowTouch(bool isAllowed) override { m_allowTouch = isAllowed; }
    void OnTouchBegan(engine::Vec3 worldPos) override;
    void OnTouchUpdated(engine::Vec3 worldPos) override;
    void OnTouchEnded(engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

private:
    using Piece = engine::Ref<engine::SceneObject>;

    static constexpr float kPotShakeSeconds = 0.15f;

    void OnWake() override;
    void OnStart() override { Start(StartUpCR()); }
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Routine StartUpCR();
    void PrepareResetButton();
    void PrepareIngredient(Ingredient& ingredient);
    std::string LevelName() const;
    int SmallestNumber() const { return engine::ToInt(minMaxNumberOfIngredients.x); }
    int LargestNumber() const { return engine::ToInt(minMaxNumberOfIngredients.y); }
    void ShowFingerHint();

    // Pieces
    const Ingredient* IngredientAt(engine::Vec2 point) const;
    void StopAttracting();
    Piece InstantiateIngredientSpawner(const Ingredient& ingredient);
    /// The pot, the chef or null.
    const engine::Transform* DropTargetAt(engine::Vec2 point) const;
    void MoveIngredientToCookingPot(Piece piece, const Ingredient& ingredient);
    engine::Routine MoveIngredientToChef(Piece piece, SeagullReaction taste);
    void ReleaseSpawnedObjectWithoutTouchingAnything(Piece piece, engine::Vec2 screenVelocity);
    void Swallow(Piece piece);

    // Pot
    void RecordPot();
    void RestorePotOrder() { SetCookingPotOrderInLayer(m_cookingPotStartOrderInLayer, m_cookingPotStartSortingLayer); }
    void PulsePot();
    void CalmPot();
    void ShakePot(float strength, int vibrato);
    void ResetInsideIngredients();
    void SplashIntoPot();
    void RaiseSoupLayer(int index, const engine::AssetRef<engine::Material>& material);

    // Chef
    void PrepareChef();
    void PlayChefIdle(ChefIdle idle);
    void PlayChefAction(const std::string& animation);
    ChefIdle ChefIdleFor(engine::Vec2 heldAt) const;
    void LoadNumberPicture(int number);

    // Ending
    void ComputeSoup();
    void LoadDish(const Recipe& recipe);
    void ServeDish(MinigameCookingResult* dish, const Recipe& recipe);
    engine::Routine LaunchEndingAnimation();
    void ShowFinalDish();
    void ResetMinigameInternalWithDishAnimation(bool animate, engine::Callback<> onFinished = {});
    void DestroyCurrentResult();

    bool m_allowTouch = true;
    bool m_inEnding = false;
    bool m_firstClick = true;
    int m_receiptNumber = 0;  ///< The next number to ask for.
    int m_numberOfRounds = 0;
    float m_wakeTime = 0.0f;
    float m_tutorialTimer = 0.0f;
    std::vector<IngredientsCountAndName> m_ingredientsInSoup;

    Piece m_spawnedIngredientGO;
    int m_selectedIngredient = 0;  ///< The index of the held piece's ingredient.
    float m_ingredientSpawnedTimer = 0.0f;

    int m_cookingPotStartOrderInLayer = 0;
    std::string m_cookingPotStartSortingLayer;
    engine::Vec3 m_cookingPotStartPosition{0.0f};
    engine::Vec3 m_startingPotScale{1.0f};
    engine::TweenHandle m_potShake;

    std::vector<engine::Vec3> m_startingThinkingScales;
    engine::TweenHandle m_thinking;
    engine::RoutineHandle m_chewing;

    engine::Ref<MinigameCookingResult> m_currentResult;
    engine::RoutineHandle m_ending;
};

}  // namespace DM
