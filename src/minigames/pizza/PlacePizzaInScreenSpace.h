#pragma once

#include "engine/core/Component.h"

namespace SL {

/// Puts its object at a share of the view, from 0 to 1, once.
class PlacePizzaInScreenSpace : public engine::Component {
public:
    float xPosition = 0.75f;
    float yPosition = 0.75f;

    static void Describe(engine::Schema<PlacePizzaInScreenSpace>& schema);
    void PlacePizza();

private:
    void OnStart() override { PlacePizza(); }
};

}  // namespace SL
