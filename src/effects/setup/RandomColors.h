#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

// These tint the sprite renderer of their object, or else its vector renderer.

namespace SL {

class RandomSpriteColor : public engine::Component {
public:
    std::vector<engine::Color> colors;

    static void Describe(engine::Schema<RandomSpriteColor>& schema);

private:
    void OnStart() override;
};

}  // namespace SL

/// Draws one colour from a range, applies it and disables itself.
class RandomColorSetter : public engine::Component {
public:
    bool setChildren = false;  ///< The active sprites below the object take the colour too.

    static void Describe(engine::Schema<RandomColorSetter>& schema);
    void Set();

private:
    /// `t` is in 0..1.
    virtual engine::Color ColorAt(float t) const = 0;
};

class SetRandomColorAtStartBetweenTwoColors : public RandomColorSetter {
public:
    engine::Color minColor;
    engine::Color maxColor;

    static void Describe(engine::Schema<SetRandomColorAtStartBetweenTwoColors>& schema);

private:
    void OnStart() override { Set(); }
    engine::Color ColorAt(float t) const override { return engine::Lerp(minColor, maxColor, t); }
};

class SetRandomColorFromGradient : public RandomColorSetter {
public:
    engine::Gradient gradient;
    bool setOnStart = true;
    bool setOnOnEnable = false;

    static void Describe(engine::Schema<SetRandomColorFromGradient>& schema);

private:
    void OnStart() override;
    void OnEnable() override;
    engine::Color ColorAt(float t) const override { return gradient.Evaluate(t); }
};

/// Gives each sprite on and below its object, active or not, an alpha of its own.
class SetRandomAlphaForChildren : public engine::Component {
public:
    bool setAlpha = true;
    engine::Vec2 minMaxAlpha{0.0f, 1.0f};
    bool setColor = false;
    engine::Color color;

    static void Describe(engine::Schema<SetRandomAlphaForChildren>& schema);
    void SetAlpha();

private:
    void OnStart() override;
};
