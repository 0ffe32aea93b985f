#pragma once

#include "engine/core/Component.h"
#include "framework/modular/Variables.h"

namespace engine {
class ParticleEmitter;
}

/// Plays several emitters together, and publishes how long each takes.
class ParticlesPlayer : public engine::Component {
public:
    std::vector<engine::AssetRef<PW::Modular::FloatVariable>> durations;  ///< One for each of `objects`.
    std::vector<engine::Ref<engine::ParticleEmitter>> objects;

    static void Describe(engine::Schema<ParticlesPlayer>& schema);
    void Play();

private:
    void OnStart() override;
};
