/*
 * Cuts short the life of particles that enter a trigger and plays a pop, at most one between two
 * updates, so that many hits at once do not pile up sounds.
 */
#include "minigames/carwash/ShowerBubbleParticles.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(SL::ShowerBubbleParticles);

namespace SL {
namespace {

constexpr float kFirstPause = 0.5f;
constexpr float kPopTime = 0.01f;

}  // namespace

void ShowerBubbleParticles::Describe(Schema<ShowerBubbleParticles>& schema) {
    schema.Field("bubbleTouchSound", &ShowerBubbleParticles::bubbleTouchSound);
}

void ShowerBubbleParticles::OnWake() {
    if (auto* emitter = Get<ParticleEmitter>()) emitter->onParticleEnter.Add(this, &ShowerBubbleParticles::Pop);
}

void ShowerBubbleParticles::OnUpdate() {
    if (m_allowSound) return;
    m_timer += Time::Delta();
    // The timer is not set back, so only the first pause lasts half a second; later the next
    // update allows the sound again.
    m_allowSound = m_timer > kFirstPause;
}

void ShowerBubbleParticles::Pop(Particle& particle) {
    if (std::exchange(m_allowSound, false)) PW::SoundManager::PlaySound(bubbleTouchSound);
    particle.remainingLifetime = kPopTime;
}

}  // namespace SL
