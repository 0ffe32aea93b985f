#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

/// Lets a picture grow out of the ground.
class SandCastleShaderController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> secondaryRenderers;
    float yCastleAmount = 0.0f;  ///< How much of it stands, from 0 to 1.

    static void Describe(engine::Schema<SandCastleShaderController>& schema);

    void SetYPosition(float y);
    void AnimateCastle(float time, float delay, engine::Callback<> onComplete = {});

private:
    void OnUpdate() override;
    void UpdateYPosition();

    float m_lastYCastle = 0.0f;
};
