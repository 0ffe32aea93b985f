/*
 * Turns the object towards a target, fires its emitter, and a frame later rotates the new
 * particles along their velocity. The derived type adds a duration and state flags around the same
 * burst.
 */
#include "effects/particles/SparkParticles.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"

using namespace engine;

ENGINE_TYPE(SL::SparkParticlesStonelay);
ENGINE_TYPE(FX::SparkParticles);

namespace SL {
namespace {

constexpr int kMaxAlignedParticles = 25;

}  // namespace

void SparkParticlesStonelay::Describe(Schema<SparkParticlesStonelay>& schema) {
    schema.Field("BillboardTarget", &SparkParticlesStonelay::BillboardTarget)
        .Action("Play", &SparkParticlesStonelay::Play);
}

void SparkParticlesStonelay::OnWake() {
    m_emitter = Get<ParticleEmitter>();
    const Camera* camera = PW::Constants::Cam::Main();
    // A target set in content wins; with neither target nor camera, the object keeps its own
    // rotation.
    if (!BillboardTarget && camera) BillboardTarget = &camera->GetTransform();
}

void SparkParticlesStonelay::Play() {
    if (!m_emitter) return;
    FaceTarget();
    m_emitter->Play();
    Start(AlignParticlesCR());
}

void SparkParticlesStonelay::FaceTarget() {
    if (!BillboardTarget) return;
    const Vec3 way = BillboardTarget->Position() - GetTransform().Position();
    // A target at the very same position gives no direction to look in.
    if (SqrLength(way) > 0.0f) GetTransform().SetRotation(LookRotation(way));
}

Routine SparkParticlesStonelay::AlignParticlesCR() {
    co_await NextFrame();
    // The emitter may have gone during the wait.
    if (!m_emitter) co_return;
    // Of 40 particles, only the first 25 are turned.
    const int count = std::min(m_emitter->ParticleCount(), kMaxAlignedParticles);
    for (Particle& particle : m_emitter->Particles().first(count)) {
        particle.rotation = AngleOf(particle.velocity);
    }
}

}  // namespace SL

namespace FX {

void SparkParticles::OnWake() {
    // The base must run first, since it fills m_emitter.
    SparkParticlesStonelay::OnWake();
    if (m_emitter) duration = m_emitter->duration;
}

void SparkParticles::Play(bool fromPool) {
    isFromPool = fromPool;
    playing = true;
    SparkParticlesStonelay::Play();
}

}  // namespace FX
