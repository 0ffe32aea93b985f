#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace FX {

class SparkParticles;

/// Sets off several emitters as one. Those that are switched off stay out of it.
class Explosion : public engine::Component {
public:
    bool play = false;  ///< Plays at the next frame.
    engine::Ref<engine::ParticleEmitter> Main;
    std::vector<engine::Ref<engine::ParticleEmitter>> Ring;
    engine::Ref<SparkParticles> Sparks;
    engine::Ref<engine::ParticleEmitter> Flash;
    std::vector<engine::Ref<engine::ParticleEmitter>> Debris;

    static void Describe(engine::Schema<Explosion>& schema);
    void Play();

private:
    void OnUpdate() override;
};

}  // namespace FX
