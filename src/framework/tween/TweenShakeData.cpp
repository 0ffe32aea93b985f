/*
 * Describes the fields of a shake preset and guards its two strength getters, so that just the
 * form chosen by the flag can be read.
 */
#include "framework/tween/TweenShakeData.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(TweenShakeData);

void TweenShakeData::Describe(Schema<TweenShakeData>& schema) {
    schema.Field("_useVectorStrength", &TweenShakeData::_useVectorStrength)
        .Field("_duration", &TweenShakeData::_duration)
        .Field("_strengthValue", &TweenShakeData::_strengthValue)
        .Field("_strengthVector", &TweenShakeData::_strengthVector)
        .Field("_vibrato", &TweenShakeData::_vibrato)
        .Field("_randomness", &TweenShakeData::_randomness)
        .Field("_snapping", &TweenShakeData::_snapping)
        .Field("_fadeOut", &TweenShakeData::_fadeOut);
}

// `asVector` tells which getter is asking. With the flag off, StrengthVector passes true, the
// error reports "False", and the getter returns a zero vector.
bool TweenShakeData::Permits(bool asVector) const {
    if (asVector == _useVectorStrength) return true;
    Log::Error("Not permitted : Use Vector Strength is set to {}", _useVectorStrength ? "True" : "False");
    return false;
}
