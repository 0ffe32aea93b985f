#include "effects/materials/FillTextureShaderController.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(FillTextureShaderController);

void FillTextureShaderController::Describe(Schema<FillTextureShaderController>& schema) {
    schema.Field("cutoff", &FillTextureShaderController::cutoff);
}

void FillTextureShaderController::OnUpdate() {
    if (m_lastCutoff == cutoff) return;
    m_lastCutoff = cutoff;
    if (auto* renderer = Get<Renderer>()) renderer->Values().SetFloat("_CutoffY", cutoff);
}
