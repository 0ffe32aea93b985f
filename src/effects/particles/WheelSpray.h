#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace SL {

/// Keeps the emitter on its object under the rear wheel of the player's truck, facing backwards, and lets it emit
/// while that wheel rolls over the ground.
class WheelSpray : public engine::Component {
public:
    float minSpeed = 2.0f;
    engine::Ref<engine::Collider> zone;  ///< When set, it emits only in there.

    static void Describe(engine::Schema<WheelSpray>& schema);

private:
    void OnWake() override;
    void OnUpdate() override;

    engine::Ref<engine::ParticleEmitter> m_emitter;
};

}  // namespace SL
