/*
 * Starts a group of particle emitters with one call, and at the start copies each emitter's
 * duration into the variable paired with it by index.
 */
#include "effects/particles/ParticlesPlayer.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"

using namespace engine;

ENGINE_TYPE(ParticlesPlayer);

void ParticlesPlayer::Describe(Schema<ParticlesPlayer>& schema) {
    schema.Field("durations", &ParticlesPlayer::durations)
        .Field("objects", &ParticlesPlayer::objects)
        .Action("Play", &ParticlesPlayer::Play);
}

void ParticlesPlayer::OnStart() {
    // Stops at the shorter list: with three durations and two objects, only pairs 0 and 1 are
    // visited.
    for (std::size_t i = 0; i < std::min(durations.size(), objects.size()); ++i) {
        if (durations[i] && objects[i]) durations[i]->SetRuntimeValue(objects[i]->duration);
    }
}

void ParticlesPlayer::Play() {
    for (ParticleEmitter* emitter : objects) {
        if (emitter) emitter->Play();
    }
}
