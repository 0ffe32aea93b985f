/*
 * Hands a list of colour pairs to the vector renderer on the same object, at start if the flag is
 * set, or whenever an action asks for it.
 */
#include "effects/materials/SVGColorSubstitution.h"

#include "engine/core/Core.h"
#include "engine/render/VectorRenderer.h"

using namespace engine;

ENGINE_TYPE(SVGColorSubstitution);

void SVGColorSubstitution::Describe(Schema<SVGColorSubstitution>& schema) {
    schema.Field("changeColorsAtStart", &SVGColorSubstitution::changeColorsAtStart)
        .Field("ColorsToChange", &SVGColorSubstitution::ColorsToChange)
        .Action("UpdateColors", &SVGColorSubstitution::UpdateColors)
        .Action("ResetColors", &SVGColorSubstitution::ResetColors);
}

void SVGColorSubstitution::OnStart() {
    if (changeColorsAtStart) UpdateColors();
}

// Serves both actions. Without a VectorRenderer it does nothing.
void SVGColorSubstitution::Substitute(std::span<const TwoColors> pairs) {
    if (auto* renderer = Get<VectorRenderer>()) renderer->SetColorSubstitutions(pairs);
}
