/*
 * Tests the soup-cooking minigame at two levels. The first tests call the rules directly with
 * tables of counts or scores: which recipe a soup makes, when a special condition holds and what
 * verdict a score earns. The others mostly load the cooking scene, play it through the
 * controller's touch handlers and advance time by hand, because a piece has to fly before it
 * becomes a layer and a dish takes seconds to end. Clicking the reset button after a dish opens
 * the next round, which asks for a different number of pieces, so tests that span rounds depend on
 * that order.
 */
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "minigames/cooking/MinigameCookingController.h"
#include "minigames/cooking/MinigameCookingResult.h"
#include "minigames/cooking/SeagullCookingAnimator.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace DM;
using testing::ElementsAre;

namespace {

// Names follow from the position: the size before the push gives 'a' to the first count and 'b' to
// the second, so {2, 5} becomes two of a and five of b.
std::vector<IngredientsCountAndName> SoupOf(const std::vector<int>& counts) {
    std::vector<IngredientsCountAndName> soup;
    for (int count : counts) soup.push_back({std::string(1, static_cast<char>('a' + soup.size())), count});
    return soup;
}

TEST(CookingRecipe, TheMostUsedLeadAndTiesGoToTheLater) {
    // The expected numbers are positions in the counts. In {3, 2, 0, 1} position 0 leads with 3,
    // and the closing pair {3, 1} holds the other used positions, the later one first although
    // position 1 has the higher count. In {1, 1, 1} everything ties, so position 2 leads.
    const std::pair<std::vector<int>, Recipe> cases[] = {
        {{7, 0, 0}, {0, 0, {0, 0}}},
        {{1, 1, 1}, {2, 1, {1, 0}}},
        {{3, 2, 0, 1}, {0, 1, {3, 1}}},
        {{1, 2, 0, 2}, {3, 1, {1, 0}}},
    };
    for (const auto& [counts, recipe] : cases) {
        EXPECT_EQ(Recipe::Of(SoupOf(counts)), recipe) << testing::PrintToString(counts);
    }
}

TEST(CookingRecipe, ConditionsCompareTheCounts) {
    using enum SpecialReceipt::Condition::ConditionType;
    const struct {
        SpecialReceipt::Condition::ConditionType type;
        std::vector<int> counts;
        bool holds;
    } cases[] = {{BiggerOrEqualThan, {2, 0}, true},
                 {BiggerOrEqualThan, {1, 5}, false},
                 {SmallerOrEqualThan, {2, 5}, true},
                 {SmallerOrEqualThan, {3, 0}, false},
                 {Equal, {2, 1}, true},
                 {Equal, {3, 1}, false},
                 {OnlyContain, {3, 0}, true},
                 {OnlyContain, {3, 1}, false},
                 {NotContain, {0, 3}, true},
                 {NotContain, {1, 3}, false}};
    for (const auto& [type, counts, holds] : cases) {
        // The count of a is compared with 2, and b must not help: {1, 5} fails BiggerOrEqualThan.
        // OnlyContain and NotContain look at presence instead, so {3, 0} passes OnlyContain
        // although 3 is not 2.
        const SpecialReceipt::Condition twoOfA{"a", type, 2, nullptr};
        EXPECT_EQ(twoOfA.HoldsFor(SoupOf(counts)), holds) << static_cast<int>(type) << testing::PrintToString(counts);
    }
}

TEST(CookingTaster, JudgesByTheScore) {
    using enum SeagullReaction;
    // The scores sit on both sides of each limit, such as 51 and 50 or 10 and 9, so a limit that
    // moves by one fails a row.
    const std::pair<int, SeagullReaction> cases[] = {{51, spicy},    {50, sugar},    {10, sugar},
                                                     {9, very_good}, {2, very_good}, {1, good},
                                                     {0, good},      {-1, bad},      {-2, very_bad}};
    for (const auto& [score, verdict] : cases) {
        EXPECT_EQ(SKYVALE::SeagullCookingAnimator::VerdictOn(score), verdict) << score;
    }
}

class Cooking : public GameFixture {
protected:
    // Positions in the controller's list of ingredients, which must keep the order of the scene.
    enum { kTomato, kCarrot, kBroccoli, kFish, kSock = 7 };
    // Seconds that tossed pieces get to land in the pot; kEnding is the further wait until the
    // dish is over.
    static constexpr float kFlight = 1.2f;
    static constexpr float kEnding = 4.0f;

    Cooking() {
        SwitchTo("Demo_Cooking");
        game = FindFirst<MinigameCookingController>();
        game->OnGameFinished.Add(kNoOwner, [this] { ++finishedDishes; });
    }

    void Pick(int ingredient) { game->OnTouchBegan(game->ingredients[ingredient].transform->Position()); }
    /// All at once.
    void Toss(const std::vector<int>& ingredients) {
        // No step runs between the touches, so the pieces are in the air together.
        for (int ingredient : ingredients) {
            Pick(ingredient);
            game->OnTouchEnded({}, 0.0f, 0.0f);
        }
    }
    // A layer is recognised by its colour: the first ingredient whose material has the same _Color
    // gives the name. Ingredients must therefore differ in colour for the answer to be exact.
    std::vector<std::string> Layers() const {
        std::vector<std::string> layers;
        for (const auto* layer : game->soupMaterialsParent->GetAllInChildren<Renderer>()) {
            const auto isInLayer = [&](const Ingredient& ingredient) {
                return ingredient.material->GetColor("_Color") == layer->SharedMaterial()->GetColor("_Color");
            };
            layers.push_back(std::ranges::find_if(game->ingredients, isInLayer)->name);
        }
        return layers;
    }

    Ref<MinigameCookingController> game;
    int finishedDishes = 0;
};

TEST_F(Cooking, PiecesInFlightFillALayerEachAndEndEveryDishOnce) {
    // The number asked for grows from 3 to 7 and then starts again at 3. A round tosses one piece
    // more than asked, up to position 7, and that extra piece must not become a layer.
    for (int asked : {3, 4, 5, 6, 7, 3}) {
        ASSERT_EQ(game->currentTargetNumberOfIngredients, asked);
        std::vector<int> oneTooMany;
        std::vector<std::string> expected;
        for (int i = 0; i <= asked; ++i) oneTooMany.push_back(i);
        for (int i = 0; i < asked; ++i) expected.push_back(game->ingredients[i].name);
        Toss(oneTooMany);
        Run(kFlight + kEnding);

        EXPECT_EQ(Layers(), expected);
        // The exchange also puts the counter back to 0, so a dish that ended twice would show as 2
        // in its own round.
        EXPECT_EQ(std::exchange(finishedDishes, 0), 1);
        EXPECT_NEAR(game->cookingPot->LocalScale().x, 1.0f, 1e-3f);
        game->resetButton->Click();
        EXPECT_EQ(game->seagullAnimator->goodTaste, 0);
    }
}

TEST_F(Cooking, APieceHeldThroughTheEndingDisturbsNeitherThatDishNorTheNext) {
    Toss({kTomato, kCarrot, kBroccoli});
    Pick(kFish);
    // The fish is let go 4.2 seconds after the toss, late in the ending that the other three
    // pieces set off. If it still counted, it would turn up as a layer after the reset.
    Run(kFlight + 3.0f);
    game->OnTouchEnded({}, 0.0f, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return finishedDishes == 1; }, 1.0f));
    game->resetButton->Click();
    Run(kFlight);
    EXPECT_THAT(Layers(), ElementsAre());
    EXPECT_EQ(game->currentNumberOfIngredients, 0);
}

TEST_F(Cooking, TheSameDishMayFollowBeforeItHasBeenEaten) {
    Toss({kTomato, kCarrot, kFish});
    Run(kFlight + kEnding);
    game->resetButton->Click();
    // The counts tie in both rounds, so the fish, as the latest position, leads twice and calls
    // for the same dish again.
    Toss({kTomato, kCarrot, kBroccoli, kFish});
    Run(kFlight + kEnding);

    const MinigameCookingResult* dish = game->CurrentResult();
    ASSERT_EQ(dish, game->ingredients[kFish].cookingResult.Get());
    EXPECT_TRUE(dish->tweenParent->GetObject().IsActive());
    EXPECT_GT(dish->tweenParent->LocalScale().x, 1.0f);
    std::vector<std::string> pattern;
    for (auto* garnish : dish->patternParent->GetAllInChildren<SpriteRenderer>()) {
        pattern.push_back(garnish->Sprite()->Name());
    }
    // The garnish has to be that of the second soup alone, later positions first and repeated to
    // fill six places. A leftover from the first dish would break the exact match.
    EXPECT_THAT(pattern, ElementsAre("cooking_broccoli", "cooking_carrot", "cooking_tomato", "cooking_broccoli",
                                     "cooking_carrot", "cooking_tomato"));
}

TEST_F(Cooking, APieceDroppedElsewhereIsFlungAndDoesNotCount) {
    Pick(kTomato);
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        game->OnTouchUpdated({-14, 0, 0});
    }
    game->OnTouchEnded({}, -500.0f, 0.0f);
    // The reference outlives the deactivation below, so the toss after it can show that the same
    // piece is used again.
    const Ref<Body> piece = FindFirst<Body>();
    Run(1.0f);
    EXPECT_LT(piece->Position().x, -18.0f);
    EXPECT_LT(piece->Position().y, -5.0f);
    Run(2.1f);
    EXPECT_FALSE(piece->GetObject().IsActive());
    EXPECT_EQ(game->currentNumberOfIngredients, 0);

    Toss({kTomato});
    Run(0.6f);
    EXPECT_GT(piece->Position().y, 6.0f) << "the pooled piece no longer falls";
}

TEST_F(Cooking, ADishThatCannotBeLoadedStartsTheNextRound) {
    game->ingredients[kSock].dishTemplateFromResources = "Nowhere";
    // All three tie, so the sock decides the dish, and its template is the one that cannot be
    // found.
    Toss({kTomato, kCarrot, kSock});
    Run(kFlight + 0.5f);
    EXPECT_TRUE(log.TakeError("Minigame result could not be found"));
    while (log.TakeError("Nowhere")) {
    }
    // Nobody clicked the reset button: the target has gone from 3 to 4 by itself, and the pot
    // takes pieces again.
    EXPECT_EQ(game->currentTargetNumberOfIngredients, 4);
    Toss({kFish});
    EXPECT_EQ(game->currentNumberOfIngredients, 1);
}

TEST_F(Cooking, BubblesBeyondTheListOfSoundsAreSilent) {
    game->soundThinkingBubbles = {"CowMoo"};
    // One sound is listed for a number of 5. The last bubble must still grow to its full size.
    game->SetChefNumberSprite(5, 0.0f);
    Run(1.2f);
    EXPECT_TRUE(log.Contains("Playing CowMoo"));
    EXPECT_FLOAT_EQ(game->thinkingBubblesParent->Children().back()->LocalScale().x, 1.0f);
}

using CookingSetUp = GameFixture;

TEST_F(CookingSetUp, GoesOnWithoutAResetButton) {
    auto& game = Spawn<MinigameCookingController>("components: [DM.MinigameCookingController]");
    Step(3);
    EXPECT_TRUE(log.TakeError("ResetButton not found!"));
    EXPECT_TRUE(log.TakeError("Could not load number from bundle"));
    // Restarting looks for the number once more, hence the second message, and still moves the
    // target on to 4.
    game.RestartGame();
    EXPECT_TRUE(log.TakeError("Could not load number from bundle"));
    EXPECT_EQ(game.currentTargetNumberOfIngredients, 4);
}

}  // namespace
