#pragma once

#include "effects/materials/GradientDriver.h"

/// Two fixed colours.
class SpriteGradient : public GradientDriver {
public:
    engine::Color startColor;
    engine::Color endColor;

    static void Describe(engine::Schema<SpriteGradient>& schema);

    void SetColors(engine::Color start, engine::Color end);
    /// Takes over from an earlier tween.
    void TweenAlpha(float target, float animTime) override;

private:
    void OnStart() override;
};

/// Follows two shared colours, or two of its own.
class SpritesGradientShaderController : public TwoColorGradient {
public:
    bool useModularVariables = true;
    Variable startColorVariable;
    engine::Color startColor = engine::kClear;
    Variable endColorVariable;
    engine::Color endColor = engine::kClear;

    static void Describe(engine::Schema<SpritesGradientShaderController>& schema);

private:
    void OnUpdate() override;
};

/// Follows and tweens three shared colours, or three of its own.
class SpritesGradientTripleShaderController : public ThreeColorGradient {
public:
    enum class ColorPosition { Top, Middle, Bottom };

    bool useModular = true;
    Variable topColor, middleColor, bottomColor;
    engine::Color colorTop, colorMiddle, colorBottom;

    static void Describe(engine::Schema<SpritesGradientTripleShaderController>& schema);

    void SetColor(engine::Color color, std::string_view floatShaderName, bool applyPropertyBlock);
    /// Also brings `lastValue` up to date. False for a missing variable.
    static bool ColorChanged(engine::Color color, engine::Color& lastValue);
    static bool ColorChanged(const Variable& color, engine::Color& lastValue);

    /// An empty handle when the variable is missing.
    engine::TweenHandle TweenColor(engine::Color color, ColorPosition colorPosition, float time);
    void TweenColors(engine::Color topTargetColor, engine::Color middleTargetColor, engine::Color bottomTargetColor,
                     float time);

private:
    void OnStart() override;
    void OnUpdate() override;
    const Variable& VariableAt(std::size_t position) const;
    engine::Color& OwnColorAt(std::size_t position);
};

/// Shows two shared colours.
class SpriteGradientModular : public TwoColorGradient {
public:
    Variable colorStart, colorEnd;

    static void Describe(engine::Schema<SpriteGradientModular>& schema);

private:
    void OnUpdate() override;
};

/// Shows three shared colours, all of which must be there, or three constants.
class TripleSpriteGradientModularShaderController : public ThreeColorGradient {
public:
    bool useConstant = false;
    Variable colorTop, colorMiddle, colorBottom;
    engine::Color colorTopConstant, colorMiddleConstant, colorBottomConstant;

    static void Describe(engine::Schema<TripleSpriteGradientModularShaderController>& schema);

    static bool ColorChanged(engine::Color color, engine::Color lastValue) { return color != lastValue; }
    static bool ColorChanged(const Variable& color, engine::Color lastValue);

private:
    void OnUpdate() override;
    void Follow(const std::array<engine::Color, 3>& colors);
};
