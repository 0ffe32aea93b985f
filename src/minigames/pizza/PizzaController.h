#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "minigames/shared/EndMinigameButton.h"
#include "sound/ISoundLoader.h"
#include "sound/SoundName.h"

class ScaleObjectInScreenSpace;

namespace engine {
class CircleCollider;
}

namespace SL {

class InteractableObjectSpawner;
class PizzaBitesMasker;
class PizzaIngredientsSelector;
class Spicer;

/// Runs the kitchen: the dough grows, the sauce spreads, the child adds toppings, the pizza is eaten, and the next
/// one begins. It owns the touches that land on the pizza, and does nothing with them.
class PizzaController : public FinishableMinigame, public Interfaces::IInteractable, public ISoundLoader {
public:
    enum class PizzaState { DoingBase, AddingSauce, AddingIngredients, EatingPizza, PizzaEaten, PizzaEatenWait };

    /// Above the dough and the sauce.
    static constexpr int kFirstSortingOrder = 2;

    engine::Ref<engine::Transform> pizzaTransform;    ///< By default, the child "PizzaSprite".
    engine::Ref<engine::Transform> sauceTransform;    ///< By default, the pizza's child "Sauce".
    engine::Ref<engine::Transform> plancheTransform;  ///< The board.
    engine::Ref<engine::Transform> ingredientsSpawnedParent;
    engine::Ref<engine::Transform> camEndPos;  ///< Where the camera watches the eating from.
    engine::Ref<EndMinigameButton> endMinigameButton;
    engine::Ref<PizzaIngredientsSelector> ingredientsSelector;
    engine::Ref<PizzaBitesMasker> bitePizza;
    std::vector<engine::Ref<InteractableObjectSpawner>> ingredientSpawners;
    std::vector<engine::Ref<Spicer>> spicers;

    SoundName baseMakingSound = "Test";
    SoundName tomatoSauceSound = "Test";
    SoundName poppingIngredientsSound = "Test";
    SoundName poppingSpicesSound = "Test";
    SoundNames ingredientPlacedOnPizzaSounds;
    SoundNames ingredientPlacedOutsidePizzaSounds;
    SoundNames pizzaBiteSounds;
    SoundString onFinishedSound;

    // The dough's size is in percent of the view. It grows to the size that the scene gives the pizza.
    float startingPizzaScale = 10.0f;
    float finalPizzaScale = 38.0f;
    float pizzaScaleVelocity = 1.0f;  ///< How much of the curve passes in a second.
    engine::Curve pizzaScaleCurve = engine::Curve::EaseInOut(0.0f, 1.0f);

    float sauceAppearenceSpeed = 0.1f;  ///< Opacity per second.
    float waitingTimeBeforeSauceAppareance = 2.0f;
    float waitingTimeAfterSauceDone = 2.0f;
    float cameraZoomDuration = 2.0f;
    float cameraZoomDelay = 0.5f;
    float timeToWaitBeforeExitingScene = 2.0f;  ///< From the last bite until the table is cleared.
    float spicesTimeToPosition = 3.0f;          ///< The eat button waits for the shakers this long.

    PizzaState pizzaState = PizzaState::DoingBase;
    engine::Ref<engine::CircleCollider> pizzaCollider;
    /// Of the newest piece. Each topping taken and each grab of a shaker adds one, so it is their count too.
    int sortingOrder = kFirstSortingOrder;

    static void Describe(engine::Schema<PizzaController>& schema);

    int MaxNumberOfIngredients() const { return m_maxNumberOfIngredients; }
    int IngredientCount() const { return sortingOrder - kFirstSortingOrder; }
    bool IsFull() const { return IngredientCount() >= m_maxNumberOfIngredients; }
    bool IsBeingEaten() const { return pizzaState == PizzaState::EatingPizza; }
    /// Also before the controller has started.
    engine::Transform* FindPizza() const;

    void StartEatingPizza();
    void PlaceButtonOnScreen();
    /// Does nothing: only the back button leaves the kitchen.
    void LoadRoadScene() {}
    void OnFinishPressed(EndMinigameButton&) override { StartEatingPizza(); }

private:
    void OnStart() override;
    void FindReferences();

    void BeginPizza();
    engine::Routine MakePizzaCR();
    engine::Routine GrowDoughCR();
    engine::Routine SpreadSauceCR();
    engine::Routine OfferIngredientsCR();
    engine::Routine EatCR();
    void ClearTable();
    void ResetScene();

    void SetDoughSize(float percent);
    void SetPizzaFitted(bool isFitted);
    engine::Routine WaitForTopping(int index);
    void MoveCamera(engine::Vec3 position, float sizeChange, engine::Callback<> onArrived);
    void StartBites();

    engine::Ref<ScaleObjectInScreenSpace> m_pizzaScaler;
    engine::RoutineHandle m_stage;
    std::optional<engine::Vec3> m_camFirstPos;
    int m_maxNumberOfIngredients = 0;
};

}  // namespace SL
