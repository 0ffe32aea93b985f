#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

class StonelaySettingsDataAsset : public engine::Asset {
public:
    engine::Color groundColor;
    bool isChristmas = false;
    engine::Color christmasGroundColor;

    static void Describe(engine::Schema<StonelaySettingsDataAsset>& schema);

    /// The colour of earth and mud in the current season.
    engine::Color GroundColor() const { return isChristmas ? christmasGroundColor : groundColor; }
};
