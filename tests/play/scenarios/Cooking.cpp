/*
 * Plays the cooking minigame with a child's touches and checks what the game shows in return. A
 * Cook launches one scene and sends its gestures through the Player, while its waits and checks
 * read the controller's state directly. A round runs from the number in the bubble, through food
 * dropped, tapped or fed, to the dish and the tap on the reset button. Each round has to open with
 * ExpectToBeAskedFor, which holds the next touch back until the last dish and its soup are gone.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "minigames/cooking/MinigameCookingController.h"
#include "minigames/cooking/MinigameCookingResult.h"
#include "play/Player.h"

using namespace engine;

namespace play {
namespace {

/// A child at the cooking pot.
class Cook {
public:
    // The launch has to come first, because Find looks for the controller in the scene that it
    // opens.
    Cook(Player& player, const std::string& scene) : m_player(player) {
        player.Launch(scene);
        m_game = player.Find<DM::MinigameCookingController>();
    }

    void ExpectToBeAskedFor(int number) {
        const std::string picture = fmt::format("cooking_number_{}", number);
        // All of this must hold in the same check, so a bubble that is still fading or growing, or
        // one seen while a dish is still the current result, does not count. Asked for 3, it waits
        // for the picture cooking_number_3.
        m_player.WaitFor("the bubble to show " + picture, [&] {
            const PictureRenderer& shown = *m_game->chefNumberSprite;
            return shown.GetPicture() && shown.GetPicture()->Name() == picture && shown.GetAlpha() == 1.0f &&
                   shown.GetTransform().WorldScale().x > 1.0f && !m_game->CurrentResult();
        });
        ExpectLayers(0);
        m_player.Reach(fmt::format("asked for {}", number));
    }

    void Tap(const std::string& name) { m_player.Tap(Source(name)); }
    /// Ends with the finger still down.
    void Carry(const std::string& name, Vec3 to) {
        // Source may wait for the ingredient to come back, and it does so before the finger goes
        // down.
        m_player.Press(Source(name));
        m_player.Slide(m_player.Clumsy(m_player.PointOf(to)), m_player.Paced(0.8f));
    }
    void DropIntoPot(const std::string& name) {
        Carry(name, m_game->ingredientsFinalPosition->Position());
        // The chef has to react while the food is still held over the pot, so this wait comes
        // before the release.
        ExpectChefTo("nod");
        m_player.Release();
    }
    void Feed(const std::string& name, const std::string& reaction) {
        Carry(name, m_game->chefEatPosition->Position());
        ExpectChefTo("beg");
        m_player.Reach("offering " + name);
        m_player.Release();
        ExpectChefTo(reaction);
        m_player.Wait(0.6f);
        m_player.Reach("fed " + name);
    }

    void ExpectChefTo(const std::string& animation) {
        m_player.WaitFor(
            "the chef to " + animation, [&] { return m_game->skeletonAnimation->CurrentAnimation() == animation; },
            3.0f);
    }
    void ExpectLayers(int count) {
        const auto isShown = [](const Transform* layer) { return layer->GetObject().IsActive(); };
        // The count must match exactly, so a layer too many fails as surely as one too few.
        m_player.WaitFor(
            fmt::format("{} layers of soup", count),
            [&] { return std::ranges::count_if(m_game->soupMaterialsParent->Children(), isShown) == count; }, 3.0f);
    }

    // The first name decides which dish is expected, the second only its two colours.
    void ExpectDish(const std::string& first, const std::string& second) {
        m_player.WaitFor("the reset button", [&] { return m_game->resetButton->GetObject().IsActive(); });
        const DM::MinigameCookingResult* dish = m_game->CurrentResult();
        m_player.Expect(dish && dish == Named(first).cookingResult && dish->tweenParent->GetObject().IsActive(),
                        "the dish of " + first);
        m_player.Expect(dish->color1VectorRenderers[0]->GetColor() == Named(second).color1 &&
                            dish->color2VectorRenderers[0]->GetColor() == Named(second).color2,
                        "the colours of " + second);
        m_player.Reach(fmt::format("a dish of {} and {}", first, second));
    }
    void Serve() { m_player.Tap(m_game->resetButton); }
    void Serve(const std::string& reaction) {
        Serve();
        ExpectChefTo(reaction);
        m_player.Wait(0.5f);
        m_player.Reach("the verdict " + reaction);
    }
    void CookByTapping(const std::vector<std::string>& names) {
        for (const std::string& name : names) Tap(name);
        // Layers are counted once, after the last tap, and a repeated name counts again: sock,
        // lemon, carrot, lemon, sock must give 5.
        ExpectLayers(static_cast<int>(names.size()));
    }

private:
    const DM::Ingredient& Named(const std::string& name) const {
        return *std::ranges::find(m_game->ingredients, name, &DM::Ingredient::name);
    }
    Vec2 Source(const std::string& name) {
        const Ref<Transform> source = Named(name).transform;
        // An ingredient used a moment ago is touched again only once it is back to more than 0.8
        // of its scale, which lets one name be tapped twice in a round.
        m_player.WaitFor("another " + name, [&] { return source->LocalScale().x > 0.8f; });
        return m_player.Clumsy(m_player.PointOf(source));
    }

    Player& m_player;
    Ref<DM::MinigameCookingController> m_game;
};

void PlayCooking(Player& player) {
    Cook cook(player, "Demo_Cooking");
    cook.ExpectToBeAskedFor(3);
    cook.Tap("tomato");
    cook.ExpectLayers(1);
    cook.Feed("chili", "fire");
    // Let go away from the pot, the lemon must add nothing: tomato and broccoli alone make the 2
    // layers expected next, and the chili fed to the chef does not count either.
    cook.Carry("lemon", {-13, 3, 0});
    player.Release();
    cook.DropIntoPot("broccoli");
    cook.ExpectLayers(2);
    player.Wait(0.5f);
    player.Reach("the soup rises");
    cook.DropIntoPot("tomato");
    cook.ExpectLayers(3);
    player.Wait(2.2f);
    player.Reach("the pot simmers");
    cook.ExpectDish("tomato", "broccoli");
    cook.Serve("delight");

    // Tapped one right after the other, they are all in the air at once.
    cook.ExpectToBeAskedFor(4);
    cook.CookByTapping({"cupcake", "carrot", "fish", "tomato"});
    cook.ExpectDish("cupcake", "fish");
    cook.Serve("yum");

    cook.ExpectToBeAskedFor(5);
    cook.CookByTapping({"sock", "lemon", "carrot", "lemon", "sock"});
    cook.ExpectDish("sock", "lemon");
    cook.Serve("bleh");
}

void PlayCrab(Player& player) {
    Cook cook(player, "Demo_CookingCrab");
    cook.ExpectToBeAskedFor(3);
    cook.Feed("fish", "chew");
    cook.ExpectChefTo("idle");
    cook.CookByTapping({"carrot", "fish", "tomato"});
    cook.ExpectDish("fish", "carrot");
    cook.Serve();
    // With no reaction to wait for after serving, the next number in the bubble shows that the
    // round has ended.
    cook.ExpectToBeAskedFor(4);
}

const Scenario kCooking("cooking", "cooks three dishes for the seagull, by tapping and dragging", &PlayCooking);
const Scenario kCrab("cooking-crab", "feeds the crab and cooks a dish without a taster", &PlayCrab);

}  // namespace
}  // namespace play
