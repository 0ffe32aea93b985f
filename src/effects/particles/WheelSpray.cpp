/*
 * Each frame this finds the player's truck, works out where its rear wheel touches the road, moves
 * the emitter there and decides whether it emits.
 */
#include "effects/particles/WheelSpray.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/data/DataStonelay.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::WheelSpray);

namespace SL {
namespace {

/// Where the rear wheel leaves the road, from the middle of a truck that drives to the right.
constexpr Vec2 kContact{-3.3f, -2.8f};

}  // namespace

void WheelSpray::Describe(Schema<WheelSpray>& schema) {
    schema.Field("minSpeed", &WheelSpray::minSpeed).Field("zone", &WheelSpray::zone);
}

void WheelSpray::OnWake() {
    m_emitter = Get<ParticleEmitter>();
}

void WheelSpray::OnUpdate() {
    if (!m_emitter) return;
    // Off until proven otherwise, so that each early return below leaves the spray stopped.
    m_emitter->emitting = false;
    const WheelJointCarMovement* car = Managers::DataStonelay::GetCar();
    if (!car || !car->isGrounded || !car->carRigidbody2D) return;

    const float speed = car->carRigidbody2D->Velocity().x;
    // The offset is mirrored when the truck reverses: at a speed of -5 it becomes (3.3, -2.8).
    // TransformPoint then carries it along with the truck's position and tilt.
    const Vec2 contact = car->GetTransform().TransformPoint({kContact.x * Sign(speed), kContact.y, 0.0f});
    if (zone && !Flattened(zone->WorldBounds()).Contains(contact)) return;
    GetTransform().SetPosition2D(contact);
    GetTransform().SetLocalScale({Sign(speed), 1.0f, 1.0f});
    // Exactly minSpeed is still too slow: with 2, a speed of 2 gives nothing and -2.5 does.
    m_emitter->emitting = std::abs(speed) > minSpeed;
}

}  // namespace SL
