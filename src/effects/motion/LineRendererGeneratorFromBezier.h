#pragma once

#include "engine/core/Component.h"

/// Lays its object's line along its object's curve.
class LineRendererGeneratorFromBezier : public engine::Component {
public:
    /// Beyond the one at the start.
    int numberOfPoints = 10;

    static void Describe(engine::Schema<LineRendererGeneratorFromBezier>& schema);
    void Generate();
};
