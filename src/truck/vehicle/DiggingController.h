#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
class TrailRenderer;
}  // namespace engine

namespace SL {

class WheelJointCarMovement;

/// Tells its vehicle when it enters and leaves a dig zone, and shows the tunnel behind it.
class DiggingController final : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> rend;      ///< By default, on or below this object.
    engine::Ref<engine::ParticleEmitter> debris;  ///< Emits inside the earth.
    engine::Ref<WheelJointCarMovement> car;       ///< By default, the player's truck.

    static void Describe(engine::Schema<DiggingController>& schema);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void LateStart();

    float m_timer = 0.0f;
    bool m_exitDone = false;
    bool m_isInitialized = false;
};

}  // namespace SL
