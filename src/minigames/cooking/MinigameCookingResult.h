#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/cooking/Ingredient.h"

namespace engine {
class Renderer;
}
class ScaleObjectDependingOnRatio;

namespace DM {

/// A finished dish in two colours, garnished with its ingredients, before a backdrop that dims the kitchen.
class MinigameCookingResult : public engine::Component {
public:
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    engine::Ref<engine::Transform> tweenParent;            ///< The part that moves: plate and pattern.
    engine::Ref<ScaleObjectDependingOnRatio> ratioScaler;  ///< By default the first below the dish.
    engine::Ref<engine::Renderer> baseSprite;              ///< The plate; the pattern is drawn above it.
    engine::Ref<engine::Transform> patternParent;          ///< One child for each piece of garnish.
    engine::Ref<engine::Renderer> background;
    Renderers color1VectorRenderers, color1SpriteRenderers;
    Renderers color2VectorRenderers, color2SpriteRenderers;
    engine::Color color1, color2;
    std::vector<Ingredient> patternIngredients;
    int layerOrderPatternSprites = 5;

    static void Describe(engine::Schema<MinigameCookingResult>& schema);

    void Init(engine::Color first, engine::Color second, std::vector<Ingredient> pattern);
    /// Special recipes have no look of their own.
    void Init(const engine::AssetRef<engine::Picture>& /*specialSprite*/, float /*scale*/) {}
    void SetColors();
    /// The ingredients repeat in order over the pattern.
    void SetPatternSprites();

    /// Active, with a clear backdrop and the plate still hidden.
    void ResetToFirstPosition();
    void ShowFinalDishAfterTime(float timeToWait) { Start(ShowDishAfterTimeCR(timeToWait)); }
    engine::Routine ShowDishAfterTimeCR(float time);

    void PlayEatDishAnimation(const engine::Transform* chefEatPosition, engine::Callback<> onEndAction);
    void PlayDiscardDishAnimation(engine::Callback<> onStartAction, engine::Callback<> onEndAction);

private:
    void OnWake() override;
    void OnDisable() override { m_exit.Kill(); }
    engine::TweenHandle FadeBackdropOut() const;

    engine::Vec3 m_resultStartLocalPos{0.0f};
    engine::Vec3 m_resultStartScale{1.0f};
    engine::TweenHandle m_exit;
};

}  // namespace DM
