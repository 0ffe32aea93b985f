/*
 * Fires a group of emitters in a single call, either directly through Play or by setting the
 * `play` flag, which is picked up at the next update.
 */
#include "effects/particles/Explosion.h"

#include "effects/particles/SparkParticles.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"

using namespace engine;

ENGINE_TYPE(FX::Explosion);

namespace FX {
namespace {

void PlayIfActive(ParticleEmitter* emitter) {
    // Accepts null, so empty slots in the lists are harmless.
    if (emitter && emitter->GetObject().IsActive()) emitter->Play();
}

}  // namespace

void Explosion::Describe(Schema<Explosion>& schema) {
    schema.Field("play", &Explosion::play)
        .Field("Main", &Explosion::Main)
        .Field("Ring", &Explosion::Ring)
        .Field("Sparks", &Explosion::Sparks)
        .Field("Flash", &Explosion::Flash)
        .Field("Debris", &Explosion::Debris)
        .Action("Play", &Explosion::Play);
}

void Explosion::OnUpdate() {
    // Reading also clears the flag, so one request gives one explosion.
    if (std::exchange(play, false)) Play();
}

void Explosion::Play() {
    // Main is the exception: it is played without a look at whether its object is active.
    if (Main) Main->Play();
    std::ranges::for_each(Ring, PlayIfActive);
    if (Sparks && Sparks->GetObject().IsActive()) Sparks->Play(false);
    PlayIfActive(Flash);
    std::ranges::for_each(Debris, PlayIfActive);
}

}  // namespace FX
