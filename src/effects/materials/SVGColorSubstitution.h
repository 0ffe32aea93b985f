/*
 * Swaps colours in a vector drawing by passing its renderer a list of pairs; a reset passes an
 * empty list instead.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Picture.h"

/// Repaints the drawing on its object.
class SVGColorSubstitution : public engine::Component {
public:
    using TwoColors = engine::ColorSubstitution;

    // When false, the pairs wait for a call to UpdateColors.
    bool changeColorsAtStart = true;
    std::vector<TwoColors> ColorsToChange;

    static void Describe(engine::Schema<SVGColorSubstitution>& schema);

    void UpdateColors() { Substitute(ColorsToChange); }
    void ResetColors() { Substitute({}); }

private:
    void OnStart() override;
    void Substitute(std::span<const TwoColors> pairs);
};
