/*
 * Ties the two ground colours and the season switch to field names; GroundColor() picks between
 * the colours by that switch.
 */
#include "framework/data/StonelaySettingsDataAsset.h"

#include "engine/content/Schema.h"

void StonelaySettingsDataAsset::Describe(engine::Schema<StonelaySettingsDataAsset>& schema) {
    schema.Field("groundColor", &StonelaySettingsDataAsset::groundColor)
        .Field("isChristmas", &StonelaySettingsDataAsset::isChristmas)
        .Field("christmasGroundColor", &StonelaySettingsDataAsset::christmasGroundColor);
}

ENGINE_TYPE(StonelaySettingsDataAsset);
