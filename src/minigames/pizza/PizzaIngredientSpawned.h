#pragma once

#include "minigames/shared/SpawnedProp.h"

namespace engine {
class CircleCollider;
}

namespace SL {

class PizzaController;

/// A piece of topping in the child's hand, or a pinch of spice, which lies on the pizza from the start.
/// It must have no collider: where it lands is decided by the first collider under it.
class PizzaIngredientSpawned : public SpawnedProp {
public:
    bool isSpice = false;

    engine::Ref<PizzaController> pizza;
    engine::Ref<engine::CircleCollider> pizzaCol;
    bool placedOnPizza = false;
    engine::Vec3 startingScale{1.0f};

    static void Describe(engine::Schema<PizzaIngredientSpawned>& schema);

    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;
    bool IsOnTarget() const override { return placedOnPizza; }
    /// On the pizza, or on its way there.
    bool IsPlaced() const { return placedOnPizza || autoPlacement; }
    void OnIngredientTweenFinished() { Land(); }

private:
    void OnStart() override;

    void FlyToPizza();
    void Land();
    void Bounce();
    void Miss();
};

}  // namespace SL
