#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace engine {
class Renderer;
}

namespace SL {

/// Lays its picture on the ground under its parent, and fades it as the parent rises.
class GroundShadow final : public engine::Component {
public:
    engine::LayerMask groundLayers;
    float restHeight = 3.0f;   ///< Of the parent when it stands; the shadow is strongest up to here.
    float fadeHeight = 12.0f;  ///< This much higher, it is gone.

    static void Describe(engine::Schema<GroundShadow>& schema);

private:
    void OnWake() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Renderer> m_renderer;
};

}  // namespace SL
