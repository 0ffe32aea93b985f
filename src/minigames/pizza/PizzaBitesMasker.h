#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace SL {

class PizzaController;

/// Eats the pizza by covering it with one bite mark after another.
class PizzaBitesMasker : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> biteMarks;
    float timeBetweenBites = 0.3f;

    bool eatPizza = false;    ///< Set it to begin.
    bool pizzaEaten = false;  ///< The last mark shows.
    std::size_t biteIndex = 0;

    static void Describe(engine::Schema<PizzaBitesMasker>& schema);

    /// One frame of the eating.
    void EatPizza();
    void SetToInitialState();

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<PizzaController> m_pizza;
    float m_timer = 0.0f;
};

}  // namespace SL
