/*
 * Makes and serves one pizza after another, with the running routine held in m_stage. MakePizzaCR
 * leads through dough, sauce and toppings; the finish button replaces it with EatCR, which waits
 * for the bite masker, clears the table and moves the camera back. The end of that camera move
 * calls ResetScene, which begins the next pizza. Throughout, sortingOrder serves both as the
 * drawing order of the newest piece and as the count that tells when the pizza is full.
 */
#include "minigames/pizza/PizzaController.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "effects/motion/FollowBezierCurveBasic.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/constants/Cam.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "minigames/pizza/PizzaBitesMasker.h"
#include "minigames/pizza/PizzaIngredientSpawned.h"
#include "minigames/pizza/PizzaIngredientsSelector.h"
#include "minigames/pizza/Spicer.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "minigames/shared/Lookup.h"
#include "minigames/shared/Minigame.h"
#include "sound/SoundManager.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"
#include "ui/screen/ScaleAndPlaceInScreenSpace.h"
#include "ui/screen/ScaleObjectInScreenSpace.h"

using namespace engine;

ENGINE_TYPE(SL::PizzaController);

namespace SL {
namespace {

// Which topping, counted from 0, calls in the shakers, and which the eat button.
constexpr int kToppingForSpices = 1;
constexpr int kToppingForButton = 3;

constexpr float kButtonLeaveTime = 0.75f;
constexpr float kZoom = 3.0f;
/// Every pizza but the first grows from a dot.
constexpr float kDotScale = 0.1f;

template <class T>
void Switch(const Transform* owner, bool isEnabled) {
    // A missing owner or component is passed over, so callers need not check for either.
    if (T* component = owner ? owner->Get<T>() : nullptr) component->SetEnabled(isEnabled);
}

}  // namespace

void PizzaController::Describe(Schema<PizzaController>& schema) {
    schema.Field("pizzaTransform", &PizzaController::pizzaTransform)
        .Field("sauceTransform", &PizzaController::sauceTransform)
        .Field("plancheTransform", &PizzaController::plancheTransform)
        .Field("ingredientsSpawnedParent", &PizzaController::ingredientsSpawnedParent)
        .Field("camEndPos", &PizzaController::camEndPos)
        .Field("endMinigameButton", &PizzaController::endMinigameButton)
        .Field("ingredientsSelector", &PizzaController::ingredientsSelector)
        .Field("bitePizza", &PizzaController::bitePizza)
        .Field("ingredientSpawners", &PizzaController::ingredientSpawners)
        .Field("spicers", &PizzaController::spicers)
        .Field("baseMakingSound", &PizzaController::baseMakingSound)
        .Field("tomatoSauceSound", &PizzaController::tomatoSauceSound)
        .Field("poppingIngredientsSound", &PizzaController::poppingIngredientsSound)
        .Field("poppingSpicesSound", &PizzaController::poppingSpicesSound)
        .Field("ingredientPlacedOnPizzaSounds", &PizzaController::ingredientPlacedOnPizzaSounds)
        .Field("ingredientPlacedOutsidePizzaSounds", &PizzaController::ingredientPlacedOutsidePizzaSounds)
        .Field("pizzaBiteSounds", &PizzaController::pizzaBiteSounds)
        .Field("onFinishedSound", &PizzaController::onFinishedSound)
        .Field("startingPizzaScale", &PizzaController::startingPizzaScale)
        .Field("finalPizzaScale", &PizzaController::finalPizzaScale)
        .Field("pizzaScaleVelocity", &PizzaController::pizzaScaleVelocity)
        .Field("pizzaScaleCurve", &PizzaController::pizzaScaleCurve)
        .Field("sauceAppearenceSpeed", &PizzaController::sauceAppearenceSpeed)
        .Field("waitingTimeBeforeSauceAppareance", &PizzaController::waitingTimeBeforeSauceAppareance)
        .Field("waitingTimeAfterSauceDone", &PizzaController::waitingTimeAfterSauceDone)
        .Field("cameraZoomDuration", &PizzaController::cameraZoomDuration)
        .Field("cameraZoomDelay", &PizzaController::cameraZoomDelay)
        .Field("timeToWaitBeforeExitingScene", &PizzaController::timeToWaitBeforeExitingScene)
        .Field("spicesTimeToPosition", &PizzaController::spicesTimeToPosition)
        .Field("sortingOrder", &PizzaController::sortingOrder)
        .Field("isInteractable", &PizzaController::isInteractable)
        .Action("StartEatingPizza", &PizzaController::StartEatingPizza)
        .Action("PlaceButtonOnScreen", &PizzaController::PlaceButtonOnScreen)
        .Action("LoadRoadScene", &PizzaController::LoadRoadScene);
}

void PizzaController::OnStart() {
    FindReferences();
    Managers::GaManagerStonelay::StartMinigameLevel("minigame_pizza", true);
    // Read before BeginPizza, which shrinks the dough through this same scaler; afterwards the
    // scene's size would be lost.
    if (m_pizzaScaler) finalPizzaScale = m_pizzaScaler->GetYProportion();
    // Without a selector the limit stays 0, and IsFull is then true from the start.
    if (ingredientsSelector) m_maxNumberOfIngredients = ingredientsSelector->numberMaxOfIngredients;
    BeginPizza();
}

Transform* PizzaController::FindPizza() const {
    return pizzaTransform ? pizzaTransform.Get() : GetTransform().Find("PizzaSprite");
}

void PizzaController::FindReferences() {
    pizzaTransform = FindPizza();
    if (pizzaTransform) {
        pizzaCollider = pizzaTransform->Get<CircleCollider>();
        m_pizzaScaler = pizzaTransform->Get<ScaleObjectInScreenSpace>();
        if (!sauceTransform) sauceTransform = pizzaTransform->Find("Sauce");
    }
    if (!ingredientsSelector) ingredientsSelector = FindFirst<PizzaIngredientsSelector>();
    // The search widens step by step: spawners assigned in the scene win, then those below the
    // selector's toppings, and only then any in the scene. The selector must therefore be found
    // first.
    if (ingredientSpawners.empty() && ingredientsSelector) {
        ingredientSpawners = Lookup::AllBelow<InteractableObjectSpawner>(ingredientsSelector->mainToppingsParent);
    }
    if (ingredientSpawners.empty()) ingredientSpawners = Lookup::Refs(FindAll<InteractableObjectSpawner>());
    if (!bitePizza) bitePizza = FindFirst<PizzaBitesMasker>();

    const auto require = [](bool isFound, std::string_view request) {
        // This only logs. The game goes on with the reference null, which is why later steps check
        // again before use.
        if (!isFound) Log::Error("Please {} to pizzaController component", request);
    };
    require(pizzaTransform, "assign the pizza transform");
    require(sauceTransform, "assign the sauce transform");
    require(ingredientsSelector, "place an ingredients selector to scene and assign it");
    require(!ingredientSpawners.empty(), "assign ingredientSpawners");
    require(bitePizza, "place a pizza biter to scene and assign it");
}

// Making the pizza

void PizzaController::BeginPizza() {
    SetActive(sauceTransform, false);
    // Set before the routine starts, so the dough is already small while GrowDoughCR waits for the
    // scene to come into view.
    SetDoughSize(startingPizzaScale);
    m_stage = Start(MakePizzaCR());
}

Routine PizzaController::MakePizzaCR() {
    pizzaState = PizzaState::DoingBase;
    co_await GrowDoughCR();
    pizzaState = PizzaState::AddingSauce;
    co_await SpreadSauceCR();

    // From here on the camera may move, and the pizza must stay behind.
    Switch<ScaleAndPlaceInScreenSpace>(plancheTransform, false);
    // ResetScene turns the fitting on again, as the next dough grows through the scaler.
    SetPizzaFitted(false);
    pizzaState = PizzaState::AddingIngredients;
    if (ingredientsSelector) co_await OfferIngredientsCR();
}

Routine PizzaController::GrowDoughCR() {
    co_await Until(&Minigame::IsInView);
    PW::SoundManager::PlaySound(baseMakingSound);
    // The curve's value ends the loop, not the time, so the curve has to reach 1. At a velocity of
    // 0.5 the stretch from 0 to 1 takes two seconds.
    for (float time = 0.0f, growth = 0.0f; growth < 1.0f;) {
        co_await NextFrame();
        time += pizzaScaleVelocity * Time::Delta();
        growth = pizzaScaleCurve.Evaluate(time);
        // From 10 to 38 percent, a growth of 0.5 gives 24. A curve that overshoots 1 in its last
        // step makes the dough overshoot as well.
        SetDoughSize(Lerp(startingPizzaScale, finalPizzaScale, growth));
    }
}

Routine PizzaController::SpreadSauceCR() {
    co_await Seconds(waitingTimeBeforeSauceAppareance);
    PW::SoundManager::PlaySound(tomatoSauceSound);
    SetActive(sauceTransform, true);
    Renderer* sauce = sauceTransform ? sauceTransform->Get<Renderer>() : nullptr;
    // Being speed based, the tween takes its number as opacity per second, not as a duration: 0.1
    // means ten seconds from clear to opaque.
    co_await Tweens::Fade(sauce, 1.0f, sauceAppearenceSpeed).From(0.0f).SetSpeedBased().SetEase(Ease::Linear);
    co_await Seconds(waitingTimeAfterSauceDone);
}

Routine PizzaController::OfferIngredientsCR() {
    const auto restTrays = [this] { ingredientsSelector->PlaceInScreenSpaceEnabled(true, false); };
    // Not awaited: the trays are settled by the callback while the routine goes on to wait for
    // toppings.
    ingredientsSelector->TweenToppingsToFinalPosition({this, restTrays});
    PW::SoundManager::PlaySound(poppingIngredientsSound);

    co_await WaitForTopping(kToppingForSpices);
    // On a full pizza the shakers would have nothing to add, so they stay away and
    // spicesTimeToPosition keeps its earlier value.
    if (!IsFull()) {
        spicesTimeToPosition = ingredientsSelector->TweenSpicesToFinalPosition(ingredientsSelector->spicesDelaySpawns);
    }

    co_await WaitForTopping(kToppingForButton);
    // The time runs from the end of the wait for the topping, not from when the shakers set off.
    // On a full pizza both waits end at once, and this pause alone holds the button back.
    co_await Seconds(spicesTimeToPosition);
    PlaceButtonOnScreen();
}

/// No topping can come once the limit is reached, so that ends the wait too.
Routine PizzaController::WaitForTopping(int index) {
    co_await Until([this, index] {
        // The index counts the children present now, so if an earlier piece is destroyed, the
        // later ones move up.
        const Transform* child = ingredientsSpawnedParent ? ingredientsSpawnedParent->Child(index) : nullptr;
        const auto* topping = child ? child->Get<PizzaIngredientSpawned>() : nullptr;
        // A topping still in the hand does not count until it is placed. With a limit of 20 the
        // pizza is full once sortingOrder reaches 22, as the count starts at 2.
        return (topping && topping->IsPlaced()) || IsFull();
    });
}

void PizzaController::PlaceButtonOnScreen() {
    if (ingredientsSelector) ingredientsSelector->TweenButtonToInside(0.0f);
}

void PizzaController::SetDoughSize(float percent) {
    if (!m_pizzaScaler) return;
    m_pizzaScaler->SetXProportion(percent);
    m_pizzaScaler->SetYProportion(percent);
}

void PizzaController::SetPizzaFitted(bool isFitted) {
    Switch<ScaleObjectInScreenSpace>(pizzaTransform, isFitted);
    Switch<PlaceObjectInScreenSpace>(pizzaTransform, isFitted);
}

// Eating it

void PizzaController::StartEatingPizza() {
    if (ingredientsSelector) {
        // On a full pizza, the trays and shakers are not sent out from here.
        if (!IsFull()) {
            ingredientsSelector->TweenSpicesOutside(PizzaIngredientsSelector::kLeaveStagger);
            ingredientsSelector->TweenToppingsOutside();
        }
        // Both this tween and the camera's end in StartBites. The first to end starts the bites;
        // the other only sets the same flag again.
        ingredientsSelector->TweenButtonOutside(0.0f, kButtonLeaveTime, {this, &PizzaController::StartBites});
    }
    if (const Camera* camera = PW::Constants::Cam::Main()) {
        // Stored at the first meal only, so every return goes to the same spot and the camera
        // cannot drift from pizza to pizza.
        if (!m_camFirstPos) m_camFirstPos = camera->GetTransform().Position();
        // Without camEndPos the target is the camera's first position, and the view only zooms. A
        // size of 5 shrinks to 2 here and grows back to 5 after the meal.
        MoveCamera(camEndPos ? camEndPos->Position() : *m_camFirstPos, -kZoom, {this, &PizzaController::StartBites});
    }
    for (Spicer* spicer : spicers) {
        if (spicer) spicer->RewindCurve(false);
    }
    // MakePizzaCR may still be waiting for toppings; left running, it would bring the button back
    // during the meal.
    m_stage.Stop();
    m_stage = Start(EatCR());
}

void PizzaController::StartBites() {
    if (bitePizza) bitePizza->eatPizza = true;
}

Routine PizzaController::EatCR() {
    pizzaState = PizzaState::EatingPizza;
    // Without a masker nothing reports the end, so the camera's delay and duration, 2.5 s by
    // default, stand in for the meal; the wait below then passes at once.
    if (!bitePizza) co_await Seconds(cameraZoomDelay + cameraZoomDuration);
    co_await Until([this] { return !bitePizza || bitePizza->pizzaEaten; });

    pizzaState = PizzaState::PizzaEaten;
    co_await Seconds(timeToWaitBeforeExitingScene);
    onFinishedSound.Play();
    Managers::GaManagerStonelay::EndMinigameLevel(LogEventCallback::Finished, false);

    pizzaState = PizzaState::PizzaEatenWait;
    ClearTable();
    // The next pizza hangs on the end of this move, so it begins with the camera back in place.
    if (m_camFirstPos) MoveCamera(*m_camFirstPos, kZoom, {this, &PizzaController::ResetScene});
}

void PizzaController::MoveCamera(Vec3 position, float sizeChange, Callback<> onArrived) {
    Camera* camera = PW::Constants::Cam::Main();
    // Here onArrived is not called, so nothing that must happen in any case may depend on it.
    if (!camera) return;
    const auto zoom = [camera](float size) {
        camera->size = size;
        // The screen bounds follow from the camera's size, so they are worked out again at each
        // step of the zoom.
        PW::Functions::ScreenInfo::Calculate();
    };
    const auto paced = [this](const TweenHandle& tween) {
        return tween.SetDelay(cameraZoomDelay).SetEase(Ease::InOutSine);
    };
    PW::Tween::Launch(paced(Tweens::Move(camera->GetTransform(), position, cameraZoomDuration)));
    // The start size is read now, not after the delay, so a move begun during another would start
    // from a size in between. Move and zoom share delay and duration, so one callback serves for
    // both.
    PW::Tween::Launch(paced(Tweens::Value(camera, camera->size, camera->size + sizeChange, cameraZoomDuration, zoom)),
                      std::move(onArrived));
}

void PizzaController::ClearTable() {
    // Destroying the pieces leaves the count as it is; IsFull changes only when ResetScene sets
    // sortingOrder back.
    if (ingredientsSpawnedParent) std::ranges::for_each(ingredientsSpawnedParent->Children(), DestroyObject);
    if (ingredientsSelector) ingredientsSelector->DestroySpicesGenerated();
}

void PizzaController::ResetScene() {
    // The value set in the scene thus serves for the first pizza only.
    startingPizzaScale = kDotScale;
    sortingOrder = kFirstSortingOrder;
    // The eaten pizza vanishes before the fitting takes hold of its scale again.
    if (pizzaTransform) pizzaTransform->SetLocalScale(Vec3(0.0f));
    SetPizzaFitted(true);
    // If pizzaEaten stayed set, the next EatCR would pass its wait at once and clear an untouched
    // pizza.
    if (bitePizza) bitePizza->SetToInitialState();
    if (endMinigameButton) {
        endMinigameButton->DisplayBackButton(true);
        endMinigameButton->SetIsInteractable(true);
    }
    if (ingredientsSelector) {
        ingredientsSelector->allowMoreIngredients = true;
        ingredientsSelector->placedIngredientsOutside = false;
    }
    // Comes last, since the new routine relies on the reset count, fitting and start size. EatCR
    // has ended by now, so its handle can be replaced.
    BeginPizza();
}

}  // namespace SL
