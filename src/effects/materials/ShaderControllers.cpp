/*
 * These components feed shader parameters from plain fields that the schema exposes. Each override
 * of UpdateShaderInternal copies its fields into the renderer it is handed, and the inherited
 * UpdateShader is called here whenever a value has to go out. The classes differ in what triggers
 * that call: some compare their fields with remembered copies in OnUpdate, some push from setters
 * or tween callbacks, and the rest add no trigger of their own. Writing to a field alone therefore
 * changes nothing on screen until one of these paths runs.
 */
#include "effects/materials/ShaderControllers.h"

#include <utility>

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(SetColorRendererController);
ENGINE_TYPE(SpriteConeMaskController);
ENGINE_TYPE(SpriteCustomSumShaderController);
ENGINE_TYPE(SpriteGrayscaleShaderController);
ENGINE_TYPE(SpriteWaveDeformationController);
ENGINE_TYPE(TransparentCutoutDoubleShaderController);
ENGINE_TYPE(VectorWithTintShaderController);
ENGINE_TYPE(WaveAlphaController);

void SetColorRendererController::Describe(Schema<SetColorRendererController>& schema) {
    schema.Inherit<ShaderControllerBase>().Field("color", &SetColorRendererController::color);
}

void SetColorRendererController::UpdateShaderInternal(Renderer& renderer) {
    renderer.Values().SetColor("_Color", color);
}

void SpriteConeMaskController::Describe(Schema<SpriteConeMaskController>& schema) {
    // AnimateAlpha takes several arguments and is registered through kListAction, while SetAlpha
    // with its single argument is registered directly.
    schema.Inherit<ShaderControllerBase>()
        .Field("alpha", &SpriteConeMaskController::alpha)
        .Field("center", &SpriteConeMaskController::center)
        .Field("usingDefaultMaterial", &SpriteConeMaskController::usingDefaultMaterial)
        .Action("SetAlpha", &SpriteConeMaskController::SetAlpha)
        .Action("AnimateAlpha", kListAction<&SpriteConeMaskController::AnimateAlpha>);
}

void SpriteConeMaskController::SetAlpha(float newAlpha) {
    // A tween from AnimateAlpha is not stopped here, so while one is running its next step
    // replaces this value.
    alpha = newAlpha;
    UpdateShader();
}

void SpriteConeMaskController::AnimateAlpha(float targetValue, float time, float delay) {
    // The earlier tween has to end first, even if it is still waiting out its delay. Otherwise two
    // tweens would write `alpha` in turn and the value would jump between them.
    m_currentTween.Kill();
    // The tween changes only the field. The callback after each step is what carries the new value
    // to the renderer.
    m_currentTween =
        Tweens::Field(this, alpha, targetValue, time).SetDelay(delay).OnUpdate({this, [this] { UpdateShader(); }});
}

void SpriteConeMaskController::UpdateShaderInternal(Renderer& renderer) {
    // The two branches exclude each other: with the default material no shader value is written,
    // `center` has no effect, and a renderer that is not a PictureRenderer is left as it is.
    if (!usingDefaultMaterial) {
        renderer.Values().SetFloat("_Alpha", alpha);
        renderer.Values().SetFloat("_Center", center);
    } else if (auto* picture = renderer.Get<PictureRenderer>()) {
        picture->SetAlpha(alpha);
    }
}

void SpriteCustomSumShaderController::Describe(Schema<SpriteCustomSumShaderController>& schema) {
    schema.Inherit<ShaderControllerBase>().Field("color", &SpriteCustomSumShaderController::color);
}

void SpriteCustomSumShaderController::UpdateShaderInternal(Renderer& renderer) {
    renderer.Values().SetColor("_SumColor", color);
}

void SpriteGrayscaleShaderController::Describe(Schema<SpriteGrayscaleShaderController>& schema) {
    schema.Inherit<ShaderControllerBase>().Field("effectAmount", &SpriteGrayscaleShaderController::effectAmount);
}

void SpriteGrayscaleShaderController::OnUpdate() {
    // std::exchange stores the current amount and returns the one from the frame before, so
    // checking and remembering are one step. Going from 0.0 to 1.0 pushes once; the next frame
    // compares 1.0 with 1.0 and does nothing.
    if (std::exchange(m_lastEffect, effectAmount) != effectAmount) UpdateShader();
}

void SpriteGrayscaleShaderController::UpdateShaderInternal(Renderer& renderer) {
    renderer.Values().SetFloat("_EffectAmount", effectAmount);
}

void SpriteWaveDeformationController::Describe(Schema<SpriteWaveDeformationController>& schema) {
    schema.Inherit<ShaderControllerBase>()
        .Field("Speed", &SpriteWaveDeformationController::Speed)
        .Field("Frequency", &SpriteWaveDeformationController::Frequency)
        .Field("Amplitude", &SpriteWaveDeformationController::Amplitude)
        .Field("StartPos", &SpriteWaveDeformationController::StartPos)
        .Field("Delay", &SpriteWaveDeformationController::Delay);
}

void SpriteWaveDeformationController::OnUpdate() {
    // The order must stay the same from frame to frame, as the arrays are compared element by
    // element. One differing element is enough to send all the values again.
    const std::array wave{Speed, Frequency, Amplitude, StartPos};
    if (std::exchange(m_lastWave, wave) != wave) UpdateShader();
}

void SpriteWaveDeformationController::UpdateShaderInternal(Renderer& renderer) {
    ValueBlock& values = renderer.Values();
    values.SetFloat("_Speed", Speed);
    values.SetFloat("_Frequency", Frequency);
    values.SetFloat("_Amplitude", Amplitude);
    values.SetFloat("_StartPos", StartPos);
    values.SetFloat("_Delay", Delay);
}

void TransparentCutoutDoubleShaderController::Describe(Schema<TransparentCutoutDoubleShaderController>& schema) {
    schema.Inherit<ShaderControllerBase>()
        .Field("cutoff", &TransparentCutoutDoubleShaderController::cutoff)
        .Field("inversedCutoff", &TransparentCutoutDoubleShaderController::inversedCutoff)
        .Action("TweenCutoff", kListAction<&TransparentCutoutDoubleShaderController::TweenCutoff>)
        .Action("TweenInversedCutoff", kListAction<&TransparentCutoutDoubleShaderController::TweenInversedCutoff>);
}

// No handle is kept, so a new call does not stop an earlier one here, and both cutoffs can be
// tweened side by side. `field` is written after this function has returned, so it has to be a
// member of this object.
void TransparentCutoutDoubleShaderController::TweenField(float& field, float targetValue, float time, Ease ease) {
    // One callback serves both events: it pushes every step, and once more on completion so that
    // the end value reaches the shader.
    const Callback<> update(this, [this] { UpdateShader(); });
    Tweens::Field(this, field, targetValue, time).SetEase(ease).OnUpdate(update).OnComplete(update);
}

void TransparentCutoutDoubleShaderController::UpdateShaderInternal(Renderer& renderer) {
    renderer.Values().SetFloat("_Cutoff", cutoff);
    renderer.Values().SetFloat("_Cutoff2", inversedCutoff);
}

void VectorWithTintShaderController::Describe(Schema<VectorWithTintShaderController>& schema) {
    schema.Inherit<ShaderControllerBase>()
        .Field("setTintColor", &VectorWithTintShaderController::setTintColor)
        .Field("tintColor", &VectorWithTintShaderController::tintColor);
}

void VectorWithTintShaderController::OnUpdate() {
    if (!FindSprite()) return;
    // A different tint counts only while `setTintColor` is on; the sprite's colour is compared in
    // either case.
    const bool hasNewTint = setTintColor && tintColor != m_lastTintColor;
    if (!hasNewTint && m_spriteRend->GetColor() == m_lastSpriteRendColor) return;
    UpdateShader();
    // Both colours are remembered only after a push, so the next frames stay idle until one of
    // them differs again.
    m_lastSpriteRendColor = m_spriteRend->GetColor();
    m_lastTintColor = tintColor;
}

void VectorWithTintShaderController::UpdateShaderInternal(Renderer& renderer) {
    // The colour comes from the sprite on this object, not from `renderer`, so every renderer
    // passed in receives the same one. Without a sprite `_Color` keeps its value, while `_Tint`
    // can still be written.
    if (FindSprite()) renderer.Values().SetColor("_Color", m_spriteRend->GetColor());
    if (setTintColor) renderer.Values().SetColor("_Tint", tintColor);
}

bool VectorWithTintShaderController::FindSprite() {
    // The lookup is repeated only while the reference is empty, so a sprite that is added later is
    // still found.
    if (!m_spriteRend) m_spriteRend = Get<SpriteRenderer>();
    return m_spriteRend;
}

void WaveAlphaController::Describe(Schema<WaveAlphaController>& schema) {
    schema.Inherit<ShaderControllerBase>().Field("alpha", &WaveAlphaController::alpha);
}

void WaveAlphaController::UpdateShaderInternal(Renderer& renderer) {
    renderer.Values().SetFloat("_GlobalAlpha", alpha);
}
