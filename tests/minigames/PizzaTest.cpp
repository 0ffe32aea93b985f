/*
 * Tests the pizza minigame from its trays to the eaten pizza. The controller moves through states:
 * it makes the base, brings the trays for adding ingredients, lets the pizza be eaten and begins
 * again with a new base. The tests carry toppings with simulated fingers, wait for those states
 * and check what is within the view, since shakers, trays and the end button come and go by moving
 * in and out of it. A second group builds small scenes by hand to try the parts without the full
 * kitchen.
 */
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "minigames/TrayGameFixture.h"
#include "minigames/pizza/PizzaBitesMasker.h"
#include "minigames/pizza/PizzaController.h"
#include "minigames/pizza/PizzaIngredientSpawned.h"
#include "minigames/pizza/PizzaIngredientsSelector.h"
#include "minigames/pizza/Spicer.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "minigames/shared/MakeNotInteractableIfTouchingSomething.h"

using namespace engine;
using State = SL::PizzaController::PizzaState;

namespace {

class Pizza : public TrayGameFixture {
protected:
    Pizza() {
        SwitchTo("Stonelay_Pizza");
        kitchen = FindFirst<SL::PizzaController>();
        WaitForTrays();
    }

    void WaitForTrays() {
        // The state changes before the trays have arrived, hence the extra wait afterwards for
        // them to fly in.
        ASSERT_TRUE(RunUntil([&] { return kitchen->pizzaState == State::AddingIngredients; }, 20.0f));
        Run(1.2f);
    }
    void AddToppings(int count, Vec2 where = {0, 0}) {
        // All toppings come from the first tray and go to the same spot. The wait at the end lets
        // the kitchen react to them.
        for (int i = 0; i < count; ++i) Carry(At(kitchen->ingredientSpawners[0]), At(where));
        Run(3.0f);
    }
    // Judges by the member's position alone, so a picture that still reaches into the view counts
    // as outside once its centre has left.
    static bool IsInView(const SceneMember* member) { return Area{{0, 0}, Screen::Size()}.Contains(At(member)); }

    Ref<SL::PizzaController> kitchen;
};

TEST_F(Pizza, OnlyToppingsOnThePizzaBringTheShakersAndThenTheButton) {
    // These three land beside the pizza. They count towards the total of 3 + 1 + 2 + 1 = 7, but
    // with one topping on the pizza the shakers must stay away; three on it bring them, and a
    // fourth brings the button.
    AddToppings(3, {9, 0});
    AddToppings(1);
    EXPECT_FALSE(IsInView(kitchen->spicers[0]));
    AddToppings(2);
    EXPECT_TRUE(IsInView(kitchen->spicers[0]));
    EXPECT_FALSE(IsInView(kitchen->endMinigameButton));
    AddToppings(1);
    EXPECT_TRUE(IsInView(kitchen->endMinigameButton));
    EXPECT_EQ(kitchen->IngredientCount(), 7);
}

TEST_F(Pizza, TheLimitTakesTheTraysAwayAndLeavesThePizzaEdible) {
    // Raises the running order that the count follows, which leaves room for one more topping.
    // With a limit of 30 it would go up by 29, and the three attempts below would still end at 30.
    kitchen->sortingOrder += kitchen->MaxNumberOfIngredients() - 1;
    AddToppings(3);
    Run(2.0f);
    EXPECT_EQ(kitchen->IngredientCount(), kitchen->MaxNumberOfIngredients());
    EXPECT_FALSE(IsInView(kitchen->ingredientSpawners[0]));
    EXPECT_FALSE(IsInView(kitchen->spicers[0]));
    EXPECT_TRUE(IsInView(kitchen->endMinigameButton));
}

TEST_F(Pizza, TheButtonCountsOnlyWhenItIsLetGoUnderTheFinger) {
    AddToppings(4);
    Run(1.0f);
    SL::EndMinigameButton& button = *kitchen->endMinigameButton;
    const float scale = button.GetTransform().LocalScale().x;
    // The finger goes down on the button but is lifted at the middle of the view, so the press is
    // dropped and the button returns to its former size.
    Carry(At(&button), At(Vec2(0, 0)));
    Run(0.5f);
    EXPECT_EQ(kitchen->pizzaState, State::AddingIngredients);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, scale);

    const Vec2 back = Named<UiRect>("BackButton").ScreenCenter();
    Tap(At(&button));
    EXPECT_EQ(kitchen->pizzaState, State::EatingPizza);
    // The back button slides out to the left while the pizza is eaten, so its centre goes below 0.
    Run(1.6f);
    EXPECT_LT(Named<UiRect>("BackButton").ScreenCenter().x, 0.0f);
    // Waits for the next pizza, by which time the back button, its use and the size of the camera
    // must be as they were.
    WaitForTrays();
    EXPECT_NEAR(Named<UiRect>("BackButton").ScreenCenter().x, back.x, 0.1f);
    EXPECT_TRUE(button.goBackButton->IsInteractable());
    EXPECT_FLOAT_EQ(PW::Constants::Cam::Main()->size, 12.0f);
}

TEST_F(Pizza, AShakerThatIsInUseAsTheEatingBeginsWorksOnTheNextPizza) {
    AddToppings(2);
    const Ref held = kitchen->spicers[0], onItsRound = kitchen->spicers[1];
    // A tap sends this shaker off by itself, while the other one stays under the finger until the
    // eating has been going on for two seconds.
    Tap(At(onItsRound));
    Hold({At(held), At(Vec2(0, 0))});
    Run(1.0f);
    kitchen->StartEatingPizza();
    Run(2.0f);
    Lift();
    for (const auto& shaker : {held, onItsRound}) EXPECT_FALSE(IsInView(shaker));

    WaitForTrays();
    AddToppings(2);
    for (const auto& shaker : {held, onItsRound}) {
        Tap(At(shaker));
        // The flag shows that the tap started a new round, which a shaker still caught in its old
        // one could not do.
        EXPECT_TRUE(shaker->automaticLaunch);
    }
}

using BareKitchen = TrayGameFixture;

TEST_F(BareKitchen, ReportsWhatIsMissingAndPlaysOn) {
    auto& kitchen = Spawn<SL::PizzaController>(R"(
        components:
          - SL.PizzaController: {baseMakingSound: UiTap, tomatoSauceSound: UiTap, poppingIngredientsSound: UiTap}
          - SL.PizzaIngredientsSelector
        children:
          - components: [SL.Spicer]
    )");
    EXPECT_TRUE(RunUntil([&] { return kitchen.pizzaState == State::AddingIngredients; }));
    // Each word must appear in an error, yet the kitchen still has to reach the toppings and,
    // after the eating, the next base.
    for (const char* missing : {"Shadow", "pizza transform", "sauce transform", "ingredientSpawners", "pizza biter"}) {
        EXPECT_TRUE(log.TakeError(missing)) << missing;
    }
    EXPECT_TRUE(kitchen.ingredientsSelector->placedIngredientsOutside);
    kitchen.StartEatingPizza();
    EXPECT_TRUE(RunUntil([&] { return kitchen.pizzaState == State::DoingBase; }));
}

TEST_F(BareKitchen, APlacedPizzaSitsAtItsShareOfTheView) {
    const SceneObject& pizza = Spawn("components: [SL.PlacePizzaInScreenSpace: {yPosition: 0.25}]");
    Step();
    // Only the height is given, so 0.75 is the share of the width used by default. On a 1280 by
    // 720 screen the pizza sits at (960, 180).
    EXPECT_NEAR(glm::distance(At(&pizza), Screen::Size() * Vec2(0.75f, 0.25f)), 0.0f, 0.1f);
}

TEST_F(BareKitchen, ATrayRestsWhileItIsFadedOrCovered) {
    auto& tray = Spawn<SL::InteractableObjectSpawner>(R"(
        position: [2, 2]
        components:
          - SpriteRenderer: {sprite: pizza_bowl_olive}
          - CircleCollider: {radius: 2}
          - SL.InteractableObjectSpawner: {spawnedObject: PizzaOlive.template, makeDisappearWhenClicked: true}
          - SL.MakeNotInteractableIfTouchingSomething: {layers: [Tool]}
    )");
    Step();
    Carry(At(&tray), At(Vec2(8, 2)));
    EXPECT_NEAR(FindFirst<SL::PizzaIngredientSpawned>()->GetTransform().Position().x, 8.0f, 0.1f);
    // The tray has faded after handing out its topping. It rests for about four seconds: still at
    // 3.7, no longer at 4.2.
    Run(3.7f);
    EXPECT_FALSE(tray.IsInteractable());
    Run(0.5f);
    EXPECT_TRUE(tray.IsInteractable());

    // The cover lies in the one layer that the tray watches. The tray stays dimmed to a quarter
    // and out of use until the cover is destroyed.
    SceneObject& cover = Spawn("{layer: Tool, position: [2, 2], components: [BoxCollider]}");
    Run(1.0f);
    EXPECT_FALSE(tray.IsInteractable());
    EXPECT_FLOAT_EQ(tray.Get<Renderer>()->GetAlpha(), 0.25f);
    cover.Destroy();
    Run(1.0f);
    EXPECT_TRUE(tray.IsInteractable());
}

}  // namespace
