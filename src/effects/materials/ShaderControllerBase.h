#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

/// Writes a few shader values into the value blocks of renderers, so that the material they share stays as it is.
class ShaderControllerBase : public engine::Component {
public:
    /// The object's own when empty.
    engine::Ref<engine::Renderer> rend;
    bool applyValuesOnStart = false;
    std::vector<engine::Ref<engine::Renderer>> secondaryRenderers;

    static void Describe(engine::Schema<ShaderControllerBase>& schema);

    void UpdateShader();

protected:
    void OnStart() override;
    virtual void UpdateShaderInternal(engine::Renderer& renderer);

private:
    bool FindRenderer();
};
