/*
 * Registers an ingredient's fields and works out from the counts in a soup which ingredients
 * decide its dish.
 */
#include "minigames/cooking/Ingredient.h"

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "minigames/cooking/MinigameCookingResult.h"

using namespace engine;

namespace DM {

// Leaves out index, which the cooking controller assigns at start-up.
void Ingredient::Describe(Schema<Ingredient>& schema) {
    schema.Field("name", &Ingredient::name)
        .Field("transform", &Ingredient::transform)
        .Field("sprite", &Ingredient::sprite)
        .Field("material", &Ingredient::material)
        .Field("pickSound", &Ingredient::pickSound)
        .Field("ingredientTemplate", &Ingredient::ingredientTemplate)
        .Field("scaleMultiplier", &Ingredient::scaleMultiplier)
        .Field("seagullReaction", &Ingredient::seagullReaction)
        .Field("cookingResult", &Ingredient::cookingResult)
        .Field("dishTemplateFromResources", &Ingredient::dishTemplateFromResources)
        .Field("color1", &Ingredient::color1)
        .Field("color2", &Ingredient::color2)
        .Field("dishPatternSprite", &Ingredient::dishPatternSprite)
        .Field("specialMaterialForPatternIngredient", &Ingredient::specialMaterialForPatternIngredient);
}

// Collects the used indices from last to first, so that max, which returns the first of equals,
// picks the later ingredient. Counts 2, 0, 3, 3 give used {3, 2, 0}, then first 3, second 2 and
// pattern {2, 0}.
Recipe Recipe::Of(Soup soup) {
    std::vector<int> used;
    for (int i = static_cast<int>(soup.size()); i-- > 0;) {
        if (soup[i].number > 0) used.push_back(i);
    }
    const auto mostUsed = [&] { return std::ranges::max(used, {}, [soup](int i) { return soup[i].number; }); };

    const int first = used.empty() ? 0 : mostUsed();
    std::erase(used, first);
    // A soup of one ingredient repeats it in each role.
    if (used.empty()) return {first, first, {first, first}};
    return {first, mostUsed(), used};
}

}  // namespace DM
