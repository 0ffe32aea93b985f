/*
 * Two independent helpers for physical particles: one pushes mud bodies that stay in its trigger
 * at timed intervals, the other destroys its object once it has strayed too far vertically.
 */
#include "effects/particles/MudParticles.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/constants/Layers.h"

using namespace engine;

ENGINE_TYPE(SL::AddForceToParticles);
ENGINE_TYPE(SL::DeleteParticles);

namespace SL {
namespace {

constexpr float kLongestFall = 125.0f;

}  // namespace

void AddForceToParticles::Describe(Schema<AddForceToParticles>& schema) {
    schema.Field("forceDirection", &AddForceToParticles::forceDirection)
        .Field("force", &AddForceToParticles::force)
        .Field("tickTimeRange", &AddForceToParticles::tickTimeRange);
}

void AddForceToParticles::OnTriggerStay(Collider& other) {
    // The layer test comes first, so other colliders do not advance the timer.
    if (other.Layer() != Constants::Layers::Mud || !m_timer.Tick(Time::kPhysicsStep, tickTimeRange)) return;
    if (Body* body = other.Get<Body>()) body->AddForce(force * forceDirection);
}

void DeleteParticles::OnStart() {
    m_startPosY = GetTransform().Position().y;
}

void DeleteParticles::OnUpdate() {
    // Counts both directions: from a start at 10, it goes above 135 or below -115.
    if (std::abs(GetTransform().Position().y - m_startPosY) > kLongestFall) GetObject().Destroy();
}

}  // namespace SL
