/*
 * Finds a main renderer and runs one overridable step on it and on each secondary renderer.
 * Subclasses override UpdateShaderInternal to write their values; the search and the loop stay
 * here.
 */
#include "effects/materials/ShaderControllerBase.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(ShaderControllerBase);

void ShaderControllerBase::Describe(Schema<ShaderControllerBase>& schema) {
    schema.Field("rend", &ShaderControllerBase::rend)
        .Field("applyValuesOnStart", &ShaderControllerBase::applyValuesOnStart)
        .Field("secondaryRenderers", &ShaderControllerBase::secondaryRenderers)
        .Action("UpdateShader", &ShaderControllerBase::UpdateShader);
}

void ShaderControllerBase::OnStart() {
    // Only logs; the start goes on, and UpdateShader searches again.
    if (!FindRenderer()) Log::Info("Debug", "renderer not found for shader controller: {}", Name());
    if (applyValuesOnStart) UpdateShader();
}

void ShaderControllerBase::UpdateShader() {
    if (!FindRenderer()) return Log::Error("ERROR! renderer not found for shader controller: {}", Name());
    // FindRenderer has just made sure that `rend` is set. The secondary renderers are reached only
    // after that.
    UpdateShaderInternal(*rend);
    for (Renderer* secondary : secondaryRenderers) {
        if (secondary) UpdateShaderInternal(*secondary);
    }
}

void ShaderControllerBase::UpdateShaderInternal(Renderer&) {
    Log::Info("Debug", "shader is empty");
}

bool ShaderControllerBase::FindRenderer() {
    // A renderer that was assigned is kept; the object's own is looked up only while `rend` is
    // empty.
    if (!rend) rend = Get<Renderer>();
    return rend;
}
