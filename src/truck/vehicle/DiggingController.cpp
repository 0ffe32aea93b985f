/*
 * Turns contact between its sensor and a dig zone into the vehicle's digging calls, with trail and
 * debris to match. Zone events start no dig until the delayed start has run, and the stay event
 * then picks up a vehicle that is already inside. After the exit the trail stops growing but stays
 * visible until it has run out.
 */
#include "truck/vehicle/DiggingController.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TrailRenderer.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::DiggingController);

namespace SL {
namespace {

constexpr float kLateStartDelay = 0.0845f;
constexpr float kTrailLingerTime = 3.0f;

bool IsDigZone(const Collider& collider) {
    return collider.Layer() == Constants::Layers::DiggingVehicleLayer;
}

}  // namespace

void DiggingController::Describe(Schema<DiggingController>& schema) {
    schema.Field("rend", &DiggingController::rend)
        .Field("debris", &DiggingController::debris)
        .Field("car", &DiggingController::car);
}

void DiggingController::OnStart() {
    if (auto* sensor = Get<BoxCollider>()) sensor->SetTrigger(true);
    if (!rend) rend = GetInChildren<TrailRenderer>();
    After(kLateStartDelay, &DiggingController::LateStart);
}

void DiggingController::LateStart() {
    if (rend) rend->SetEnabled(false);
    if (!car) car = Managers::DataStonelay::GetCar();
    m_isInitialized = true;
}

void DiggingController::OnTriggerEnter(Collider& other) {
    if (!m_isInitialized || !IsDigZone(other)) return;
    // Entering again cancels a pending hide, so the trail of the last dig cannot vanish during
    // this one.
    m_timer = 0.0f;
    m_exitDone = false;
    if (rend) {
        rend->SetEnabled(true);
        rend->emitting = true;
        rend->mask = other.GetInChildren<SpriteMask>();  // Keeps the tunnel out of the sky.
    }
    if (debris) debris->emitting = true;
    OnTriggerStay(other);
}

// A vehicle that came in too early to dig begins as soon as it can, or it would stand there with its wheels locked.
void DiggingController::OnTriggerStay(Collider& other) {
    // `isDigging` keeps the repeated stay events from starting the same dig again, and
    // `groundedAfterDigging` holds off a new one after the last.
    const bool isReady = m_isInitialized && car && car->groundedAfterDigging && !car->isDigging;
    if (isReady && IsDigZone(other)) car->OnDiggingEnter();
}

void DiggingController::OnTriggerExit(Collider& other) {
    if (!car || !IsDigZone(other)) return;
    m_exitDone = true;
    if (rend) rend->emitting = false;  // The tunnel ends where the earth does.
    if (debris) debris->emitting = false;
    car->OnDiggingExit();

    // A companion that leaves beyond the zone's centre loses its sensor and cannot dig again. With
    // the centre at x = 50, leaving at 62 switches it off, while backing out at 38 leaves it on
    // for another try.
    const bool isThrough = car->GetTransform().Position().x > other.GetTransform().Position().x;
    if (auto* sensor = Get<BoxCollider>(); sensor && car->isPNJ && isThrough) sensor->SetEnabled(false);
}

void DiggingController::OnLateUpdate() {
    if (!m_exitDone || !rend || !rend->IsEnabled()) return;
    m_timer += Time::Delta();
    // Points last for the trail's own time, so hiding waits for that and a margin: with a time of
    // 5, it comes 8 seconds after the exit.
    if (m_timer > rend->time + kTrailLingerTime) rend->SetEnabled(false);
}

}  // namespace SL
