/*
 * Turns the two shares of the view into a world point through ScreenShape and moves the object
 * there, at start and whenever the PlacePizza action runs.
 */
#include "minigames/pizza/PlacePizzaInScreenSpace.h"

#include "engine/core/Core.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;

ENGINE_TYPE(SL::PlacePizzaInScreenSpace);

namespace SL {

void PlacePizzaInScreenSpace::Describe(Schema<PlacePizzaInScreenSpace>& schema) {
    schema.Field("xPosition", &PlacePizzaInScreenSpace::xPosition)
        .Field("yPosition", &PlacePizzaInScreenSpace::yPosition)
        .Action("PlacePizza", &PlacePizzaInScreenSpace::PlacePizza);
}

void PlacePizzaInScreenSpace::PlacePizza() {
    // The default share of 0.75 becomes 75 percent.
    const Vec2 percentages = Vec2(xPosition, yPosition) * 100.0f;
    // Without a point the object stays where it is.
    if (const std::optional<Vec2> point = ScreenShape::PointAt(percentages))
        GetTransform().SetPosition(WithZ(*point, 0.0f));
}

}  // namespace SL
