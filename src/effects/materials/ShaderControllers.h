/*
 * The classes here share one shape: public fields hold the values, a static Describe exposes them,
 * and a private UpdateShaderInternal writes them to a renderer. Classes that watch their fields
 * also keep a copy of what they last saw, and the starting value of that copy decides whether the
 * first frame counts as a change. Tweened values go through the same public fields, so reading a
 * field during a tween gives its present state.
 */
#pragma once

#include "effects/materials/ShaderControllerBase.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

// Writes `color` as `_Color`. It adds no check for changes, so a new colour waits for the next
// UpdateShader.
class SetColorRendererController : public ShaderControllerBase {
public:
    engine::Color color;

    static void Describe(engine::Schema<SetColorRendererController>& schema);

private:
    void UpdateShaderInternal(engine::Renderer& renderer) override;
};

/// Steers a beam of light.
class SpriteConeMaskController : public ShaderControllerBase {
public:
    float alpha = 1.0f;
    // Used only while `usingDefaultMaterial` is off.
    float center = 0.5f;
    /// For a beam that is a plain picture: fades the renderer instead.
    bool usingDefaultMaterial = false;

    static void Describe(engine::Schema<SpriteConeMaskController>& schema);

    void SetAlpha(float newAlpha);
    /// Takes over from an earlier call.
    void AnimateAlpha(float targetValue, float time, float delay);

private:
    void UpdateShaderInternal(engine::Renderer& renderer) override;

    // Kept so that AnimateAlpha can end the tween before it.
    engine::TweenHandle m_currentTween;
};

// Works like SetColorRendererController, but writes to `_SumColor` and starts out clear.
class SpriteCustomSumShaderController : public ShaderControllerBase {
public:
    engine::Color color = engine::kClear;

    static void Describe(engine::Schema<SpriteCustomSumShaderController>& schema);

private:
    void UpdateShaderInternal(engine::Renderer& renderer) override;
};

class SpriteGrayscaleShaderController : public ShaderControllerBase {
public:
    float effectAmount = 1.0f;

    static void Describe(engine::Schema<SpriteGrayscaleShaderController>& schema);

private:
    void OnUpdate() override;
    void UpdateShaderInternal(engine::Renderer& renderer) override;

    // Differs from the default `effectAmount` of 1.0, so the first OnUpdate pushes the amount. A
    // component set to 0.0 sees no change there.
    float m_lastEffect = 0.0f;
};

/// Sways a picture. A new `Delay` shows with the next change of another value.
class SpriteWaveDeformationController : public ShaderControllerBase {
public:
    float Speed = 0.0f;
    float Frequency = 0.0f;
    float Amplitude = 0.0f;
    float StartPos = 0.0f;
    float Delay = 0.0f;

    static void Describe(engine::Schema<SpriteWaveDeformationController>& schema);

private:
    void OnUpdate() override;
    void UpdateShaderInternal(engine::Renderer& renderer) override;

    // Speed, Frequency, Amplitude and StartPos, in that order. It starts with zeros like the
    // fields themselves, so OnUpdate pushes nothing until one of the four is set.
    std::array<float, 4> m_lastWave{};
};

/// Wipes a picture away from either side.
class TransparentCutoutDoubleShaderController : public ShaderControllerBase {
public:
    float cutoff = 0.0f;
    float inversedCutoff = 0.0f;

    static void Describe(engine::Schema<TransparentCutoutDoubleShaderController>& schema);

    // Both public tweens only choose the field; TweenField does the work, so a change there
    // affects the two alike.
    void TweenCutoff(float targetValue, float time, engine::Ease ease) { TweenField(cutoff, targetValue, time, ease); }
    void TweenInversedCutoff(float targetValue, float time, engine::Ease ease) {
        TweenField(inversedCutoff, targetValue, time, ease);
    }

private:
    void UpdateShaderInternal(engine::Renderer& renderer) override;
    void TweenField(float& field, float targetValue, float time, engine::Ease ease);
};

/// Hands the colour of its object's sprite on to the shaders of all its renderers.
class VectorWithTintShaderController : public ShaderControllerBase {
public:
    // While off, `_Tint` is not written and a new `tintColor` does not cause an update.
    bool setTintColor = false;
    engine::Color tintColor;

    static void Describe(engine::Schema<VectorWithTintShaderController>& schema);

private:
    // Only a first attempt: OnUpdate and UpdateShaderInternal search again if no sprite was there
    // yet.
    void OnStart() override { FindSprite(); }
    void OnUpdate() override;
    void UpdateShaderInternal(engine::Renderer& renderer) override;
    bool FindSprite();

    engine::Ref<engine::SpriteRenderer> m_spriteRend;
    // The two colours as of the last push from OnUpdate. They are compared with the present ones
    // to skip frames without a change.
    engine::Color m_lastSpriteRendColor = engine::kClear;
    engine::Color m_lastTintColor = engine::kClear;
};

// Writes `alpha` as `_GlobalAlpha`, again without a check for changes of its own.
class WaveAlphaController : public ShaderControllerBase {
public:
    float alpha = 0.5f;

    static void Describe(engine::Schema<WaveAlphaController>& schema);

private:
    void UpdateShaderInternal(engine::Renderer& renderer) override;
};
