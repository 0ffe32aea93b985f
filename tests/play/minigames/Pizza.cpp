/*
 * Plays the pizza minigame from dough to last bite and checks the kitchen at each stage. BakePizza
 * runs the toppings, the spices and the meal in that order, each waiting on the controller's state
 * or on counted pieces. It ends when the state is back at DoingBase, so rounds can follow one
 * another directly. FinishAnyPizza reaches the same end from the middle of a round, without
 * checking the pieces.
 */
#include "engine/core/Core.h"
#include "minigames/pizza/PizzaBitesMasker.h"
#include "minigames/pizza/PizzaController.h"
#include "minigames/pizza/PizzaIngredientSpawned.h"
#include "minigames/pizza/Spicer.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "play/minigames/MinigamePlayer.h"
#include "play/sites/SitePlayer.h"

using namespace engine;
using State = SL::PizzaController::PizzaState;

namespace play {
namespace {

/// From the dough to the last bite, about.
constexpr float kRoundTime = 28.0f;

// Counts pieces that lie on the pizza, either spices or toppings. One that was spawned but not
// placed is left out.
int CountPieces(bool spices) {
    const auto counts = [spices](const auto* piece) { return piece->isSpice == spices && piece->placedOnPizza; };
    return static_cast<int>(std::ranges::count_if(FindAll<SL::PizzaIngredientSpawned>(), counts));
}

/// `turn` is in degrees round the pizza.
Vec2 OnPizza(Player& player, const SL::PizzaController& kitchen, float turn, float radius) {
    return player.PointOf(kitchen.pizzaTransform->Position() + WithZ(DirectionOf(turn) * radius, 0.0f));
}

void AddToppings(Player& player, const SL::PizzaController& kitchen) {
    player.WaitFor("the trays", [&] { return kitchen.pizzaState == State::AddingIngredients; });
    player.Wait(1.2f);
    player.Reach("dough and sauce");

    const auto& trays = kitchen.ingredientSpawners;
    // This topping is dropped away from the pizza and has to vanish. The child count below would
    // be one too high if it stayed.
    player.Drag(player.Clumsy(player.PointOf(trays.back())), player.At(0.8f, 0.7f));
    float turn = 0.0f;
    for (const auto& tray : trays) {
        // Each tray gets its own spot, 51 degrees on from the last: 51, 102, 153 and so on. Seven
        // trays would end at 357, just short of a full turn.
        const Vec2 spot = player.Clumsy(OnPizza(player, kitchen, turn += 51.0f, 3.0f));
        player.Drag(player.Clumsy(player.PointOf(tray)), spot, player.Paced(0.5f));
        player.Tap(player.Clumsy(player.PointOf(tray)));
    }
    // Each tray gives one topping by the drag and one by the tap, so seven trays would make 14.
    // The topping dropped first is not among them.
    const int expected = 2 * static_cast<int>(trays.size());
    player.WaitFor(
        "all toppings on the pizza", [&] { return CountPieces(false) == expected; }, 5.0f);
    player.Expect(kitchen.ingredientsSpawnedParent->ChildCount() == expected, "the dropped topping is gone");
    player.Reach("toppings");
}

void AddSpices(Player& player, const SL::PizzaController& kitchen) {
    const Ref tapped = kitchen.spicers[0], dragged = kitchen.spicers[1];
    player.Tap(player.Clumsy(player.PointOf(tapped)));
    player.WaitFor(
        "the tapped shaker to sprinkle", [] { return CountPieces(true) >= 12; }, 6.0f);
    player.Reach("a shaker on its round");
    player.WaitFor("it to come home", [&] { return !tapped->isBeignUsed; });

    // Counted only once the tapped shaker is home, so that its last spices cannot pass for those
    // of the dragged one.
    const int before = CountPieces(true);
    player.Press(player.Clumsy(player.PointOf(dragged)));
    for (const float turn : {160.0f, 90.0f, 20.0f, 150.0f})
        player.Slide(OnPizza(player, kitchen, turn, 2.0f), player.Paced(0.7f));
    player.Release();
    player.Expect(CountPieces(true) > before, "the dragged shaker sprinkles");
    player.WaitFor("it to come home", [&] { return !dragged->isBeignUsed; });
    player.Wait(0.5f);
    player.Reach("spices");
}

void Eat(Player& player, const SL::PizzaController& kitchen) {
    player.Tap(player.Clumsy(player.PointOf(kitchen.endMinigameButton)));
    player.WaitFor("five bites", [&] { return kitchen.bitePizza->biteIndex == 5; });
    player.Wait(0.2f);
    player.Reach("half eaten");
    player.WaitFor("the last bite", [&] { return kitchen.pizzaState == State::PizzaEaten; });
    player.Wait(0.5f);
    player.Reach("eaten");
    player.WaitFor("new dough", [&] { return kitchen.pizzaState == State::DoingBase; });
    // Toppings and spices must both be gone, or the counts of the next round would start too high.
    player.Expect(CountPieces(false) + CountPieces(true) == 0, "the board is clean");
    player.Wait(1.6f);  // The back button slides in.
}

void BakePizza(Player& player) {
    const Ref kitchen = player.Find<SL::PizzaController>();
    AddToppings(player, *kitchen);
    AddSpices(player, *kitchen);
    Eat(player, *kitchen);
}

// Taps a tray and the end button in turn, since it cannot know whether the pizza still lacks
// toppings or is ready to eat.
void FinishAnyPizza(Player& player) {
    const Ref kitchen = player.Find<SL::PizzaController>();
    const auto isEaten = [&] { return kitchen->pizzaState == State::PizzaEaten; };
    KeepTrying(
        player, "finish the pizza", isEaten,
        [&] {
            // A window that changed shape may have left a tray beyond its edge.
            const auto& trays = kitchen->ingredientSpawners;
            // Looked up anew on each try, because the tray that was in view before may not be now.
            // With none in view, the list below holds a null, which is skipped.
            const auto tray = std::ranges::find_if(
                trays, [&](const auto& each) { return player.IsOnScreen(player.PointOf(each.Get())); });
            for (const SceneMember* next : std::initializer_list<const SceneMember*>{
                     tray != trays.end() ? tray->Get() : nullptr, kitchen->endMinigameButton.Get()}) {
                if (next && player.IsOnScreen(player.PointOf(next))) player.Tap(next);
                // Gives each tap up to 1.5 seconds to take effect, and stops before the next tap
                // once the pizza is eaten.
                if (player.WaitUpTo(1.5f, isEaten)) return;
            }
        },
        12);
    player.WaitFor("new dough", [&] { return kitchen->pizzaState == State::DoingBase; });
    player.Wait(1.6f);
}

void PlayPizza(Player& player) {
    LaunchCity(player);
    const float returnX = EnterMinigame(player, SceneId::Pizza);
    // The second pizza shows that a round can start from what the first one left behind.
    BakePizza(player);
    BakePizza(player);
    LeaveMidRound(player, returnX, kRoundTime);
    player.Reach("back at the sign");
}

// Its constructor enters it in the shared map, where LeaveMidRound finds it by the name of the
// active scene.
const MinigamePlayer kPlayer(SceneId::Pizza, &BakePizza, &FinishAnyPizza);
const Scenario kPizza("pizza", "two pizzas are topped, spiced and eaten", &PlayPizza);

}  // namespace
}  // namespace play
