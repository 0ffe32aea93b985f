#pragma once

#include <optional>

#include "engine/core/Component.h"

/// Shows how full the picture on its object is.
class FillTextureShaderController : public engine::Component {
public:
    float cutoff = 0.0f;  ///< From 0, empty, to 1.

    static void Describe(engine::Schema<FillTextureShaderController>& schema);

private:
    void OnEnable() override { m_lastCutoff.reset(); }
    void OnUpdate() override;

    std::optional<float> m_lastCutoff;
};
