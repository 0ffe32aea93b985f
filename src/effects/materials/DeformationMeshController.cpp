#include "effects/materials/DeformationMeshController.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

ENGINE_TYPE(DeformationMeshController);

void DeformationMeshController::Describe(Schema<DeformationMeshController>& schema) {
    using Self = DeformationMeshController;
    schema.Field("useSpriteTexture", &Self::useSpriteTexture)
        .Field("texture", &Self::texture)
        .Field("sprite", &Self::sprite)
        .Field("useCustomColor", &Self::useCustomColor)
        .Field("color", &Self::color)
        .Field("setTilingAndOffset", &Self::setTilingAndOffset)
        .Field("tiling", &Self::tiling)
        .Field("offset", &Self::offset)
        .Field("Speed", &Self::Speed)
        .Field("Frequency", &Self::Frequency)
        .Field("Amplitude", &Self::Amplitude)
        .Field("useTransformForBottom", &Self::useTransformForBottom)
        .Field("bottomEffectPosition", &Self::bottomEffectPosition)
        .Field("bottomLocalPosition", &Self::bottomLocalPosition)
        .Action("SetValues", &Self::SetValues)
        .Action("SetDefaultValues", &Self::SetDefaultValues);
}

void DeformationMeshController::OnEnable() {
    m_renderer = Get<Renderer>();
    if (!m_renderer) return Log::Error("No renderer found!");
    SetValues(true);
}

void DeformationMeshController::SetValues(bool includeTextureAndEffectTransform) {
    if (!m_renderer) return;
    if (includeTextureAndEffectTransform) WriteTextureAndBottom();
    WriteWave(Speed, Frequency, Amplitude);
}

void DeformationMeshController::SetDefaultValues() {
    if (!m_renderer) return;
    WriteTextureAndBottom();
    WriteWave(0.0f, 0.0f, 0.0f);
}

void DeformationMeshController::WriteWave(float speed, float frequency, float amplitude) {
    ValueBlock& values = m_renderer->Values();
    values.SetFloat("_Speed", speed);
    values.SetFloat("_Frequency", frequency);
    values.SetFloat("_Amplitude", amplitude);
}

void DeformationMeshController::WriteTextureAndBottom() {
    ValueBlock& values = m_renderer->Values();
    const bool hasMarker = useTransformForBottom && bottomEffectPosition;
    values.SetFloat("_StartPos", hasMarker ? bottomEffectPosition->LocalPosition().y : bottomLocalPosition);
    if (Get<SpriteRenderer>()) return;

    values.SetTexture("_MainTex", useSpriteTexture ? sprite : texture);
    if (setTilingAndOffset) values.SetVector("_MainTex_ST", {tiling, offset});
    values.SetFloat("_CustomColor", useCustomColor ? 1.0f : 0.0f);
    if (useCustomColor) values.SetColor("_Color", color);
}
