/*
 * Plays a random sound when its body strikes something hard enough. Each physics step records the
 * velocity, and OnCollisionEnter measures the impact from that record.
 */
#include "sound/components/PlaySoundOnImpact.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(PlaySoundOnImpact);

void PlaySoundOnImpact::Describe(Schema<PlaySoundOnImpact>& schema) {
    schema.Field("sounds", &PlaySoundOnImpact::sounds)
        .Field("minSpeed", &PlaySoundOnImpact::minSpeed)
        .Field("quietSeconds", &PlaySoundOnImpact::quietSeconds);
}

void PlaySoundOnImpact::OnWake() {
    m_body = Get<Body>();
}

void PlaySoundOnImpact::OnPhysicsStep() {
    // Kept from the step because the collision itself can change the body's velocity.
    if (m_body) m_velocity = m_body->Velocity();
}

void PlaySoundOnImpact::OnCollisionEnter(const Collision& collision) {
    // Only the speed against the normal counts: velocity (0, -5) on normal (0, 1) gives 5, while
    // sliding at (5, 0) gives 0. Weak hits don't start the quiet time.
    if (-glm::dot(m_velocity, collision.normal) < minSpeed || Time::Now() < m_quietUntil) return;
    m_quietUntil = Time::Now() + quietSeconds;
    PW::SoundManager::PlayRandomSound(sounds);
}
