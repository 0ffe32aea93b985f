#pragma once

#include "engine/core/Component.h"
#include "engine/render/ValueBlock.h"
#include "engine/tween/TweenHandle.h"

namespace PW::Modular {
class ColorVariable;
}

/// Feeds a gradient shader: through a value block that replaces the renderer's, or through an image's shared material.
class GradientDriver : public engine::Component {
public:
    using Variable = engine::AssetRef<PW::Modular::ColorVariable>;

    bool isUIImage = false;
    float alpha = 1.0f;

    static void Describe(engine::Schema<GradientDriver>& schema);

    void SetAlpha(float newAlpha);
    /// Runs beside any earlier tween.
    virtual void TweenAlpha(float target, float animTime);

protected:
    static constexpr std::array<std::string_view, 2> kTwoColors{"_Color", "_EndColor"};
    static constexpr std::array<std::string_view, 3> kThreeColors{"_TopColor", "_CenterColor", "_BottomColor"};

    void OnStart() override;
    /// Writes `alpha` when it has changed.
    void FollowAlpha();
    engine::TweenHandle AlphaTween(float target, float animTime);

    /// Where values go until `Apply`; null without a renderer or image.
    engine::ValueBlock* Destination();
    /// The same, but a missing renderer is an error.
    engine::ValueBlock* ColorDestination();
    void Apply();

private:
    engine::ValueBlock m_block;
    float m_lastAlpha = 1.0f;
};

/// A gradient from a start colour to an end colour.
class TwoColorGradient : public GradientDriver {
public:
    void SetColors(engine::Color start, engine::Color end) { Write({start, end}); }
    /// Skips a missing variable.
    void SetColors(const Variable& start, const Variable& end);

protected:
    /// Write the colours when they have changed; the variables only when both are there.
    void Follow(engine::Color start, engine::Color end);
    void Follow(const Variable& start, const Variable& end);

private:
    void Write(const std::array<std::optional<engine::Color>, 2>& colors);

    std::array<engine::Color, 2> m_lastColors{engine::kClear, engine::kClear};
};

/// A gradient from the top through the middle to the bottom.
class ThreeColorGradient : public GradientDriver {
public:
    void SetColors(engine::Color top, engine::Color middle, engine::Color bottom) { Write({top, middle, bottom}); }
    /// Skips a missing variable.
    void SetColors(const Variable& top, const Variable& middle, const Variable& bottom);

protected:
    std::array<engine::Color, 3> m_lastColors{engine::kClear, engine::kClear, engine::kClear};

private:
    void Write(const std::array<std::optional<engine::Color>, 3>& colors);
};
