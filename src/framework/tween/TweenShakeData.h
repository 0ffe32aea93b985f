#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vector.h"

/// A preset for a shake.
class TweenShakeData : public engine::Asset {
public:
    static void Describe(engine::Schema<TweenShakeData>& schema);

    float Duration() const { return _duration; }
    int Vibrato() const { return _vibrato; }
    float Randomness() const { return _randomness; }
    bool UseVectorStrength() const { return _useVectorStrength; }
    bool Snapping() const { return _snapping; }
    bool FadeOut() const { return _fadeOut; }

    /// Of these two, the one that UseVectorStrength does not select logs an error and gives zero.
    float StrengthValue() const { return Permits(false) ? _strengthValue : 0.0f; }
    engine::Vec3 StrengthVector() const { return Permits(true) ? _strengthVector : engine::Vec3(0.0f); }

private:
    bool Permits(bool asVector) const;

    bool _useVectorStrength = false;
    float _duration = 1.0f;
    float _strengthValue = 1.0f;
    engine::Vec3 _strengthVector{1.0f};
    int _vibrato = 10;
    float _randomness = 90.0f;
    bool _snapping = false;
    bool _fadeOut = true;
};
