#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace SL {

/// A burst from the emitter on its object, whose particles point the way they set out.
class SparkParticlesStonelay : public engine::Component {
public:
    engine::Ref<engine::Transform> BillboardTarget;  ///< By default the main camera.

    static void Describe(engine::Schema<SparkParticlesStonelay>& schema);
    void Play();

protected:
    void OnWake() override;

    engine::Ref<engine::ParticleEmitter> m_emitter;

private:
    void FaceTarget();
    engine::Routine AlignParticlesCR();
};

}  // namespace SL

namespace FX {

/// The same, as a part of an explosion.
class SparkParticles : public SL::SparkParticlesStonelay {
public:
    float duration = 0.0f;  ///< The emitter's.
    bool playing = false;
    bool isFromPool = false;

    void Play(bool fromPool);

private:
    void OnWake() override;
};

}  // namespace FX
