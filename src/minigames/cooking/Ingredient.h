#pragma once

#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "sound/SoundName.h"

namespace engine {
class Material;
class Picture;
class SceneObject;
class Transform;
template <class T>
class Schema;
}  // namespace engine

namespace DM {

class MinigameCookingResult;

inline constexpr char kDefaultCookingSound[] = "minigames/cooking/minigame_cooking";

enum class SeagullReaction { good, bad, very_good, very_bad, spicy, sugar };

/// Something that can go into the pot, and what comes of it.
struct Ingredient {
    std::string name;
    int index = 0;
    engine::Ref<engine::Transform> transform;     ///< Its source in the kitchen.
    engine::AssetRef<engine::Picture> sprite;     ///< By default the source's.
    engine::AssetRef<engine::Material> material;  ///< Of the soup layer it makes.
    SoundName pickSound = kDefaultCookingSound;
    engine::Ref<engine::SceneObject> ingredientTemplate;  ///< The pooled piece that the finger drags.
    float scaleMultiplier = 1.5f;                         ///< How much that piece grows.
    SeagullReaction seagullReaction = SeagullReaction::good;

    /// The dish when it leads the soup. Without one, `dishTemplateFromResources` is loaded.
    engine::Ref<MinigameCookingResult> cookingResult;
    std::string dishTemplateFromResources = "Cooking/CookingPatternDish";
    /// The dish's colours when it comes second.
    engine::Color color1, color2;
    engine::AssetRef<engine::Picture> dishPatternSprite;  ///< By default the `sprite`.
    engine::AssetRef<engine::Material> specialMaterialForPatternIngredient;

    static void Describe(engine::Schema<Ingredient>& schema);
};

/// How many pieces of one ingredient are in the soup.
struct IngredientsCountAndName {
    std::string name;
    int number = 0;
};
using Soup = std::span<const IngredientsCountAndName>;

/// The ingredients that decide a dish, by their indices.
struct Recipe {
    int first = 0;
    int second = 0;
    std::vector<int> pattern;

    /// The two most used ones lead; of equals, the later. The soup must not be empty.
    static Recipe Of(Soup soup);
    bool operator==(const Recipe&) const = default;
};

}  // namespace DM
