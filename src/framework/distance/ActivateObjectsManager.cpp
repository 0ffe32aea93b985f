/*
 * Switches marked objects on near the player's vehicle and off elsewhere, measured along x. After
 * a short wait the marked objects are collected and switched once; from then on this is repeated
 * when the vehicle reaches a multiple of updateDistance, which spares a pass over the list in
 * every frame.
 */
#include "framework/distance/ActivateObjectsManager.h"

#include "engine/core/Core.h"
#include "framework/data/DataStonelay.h"
#include "framework/debug/DebugManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::ActivateOnDistance);
ENGINE_TYPE(SL::ActivateObjectsManager);

namespace SL {
namespace {

constexpr float kFirstDelay = 5.0f;
/// How far beyond a multiple of the update distance the truck counts as passing it.
constexpr float kCheckpointLength = 3.0f;

}  // namespace

void ActivateObjectsManager::Describe(Schema<ActivateObjectsManager>& schema) {
    schema.Field("updateDistance", &ActivateObjectsManager::updateDistance)
        .Field("distance", &ActivateObjectsManager::distance);
}

void ActivateObjectsManager::OnUpdate() {
    const WheelJointCarMovement* car = Managers::DataStonelay::GetCar();
    if (!car) return;
    const float carX = car->GetTransform().Position().x;

    // The timer runs only while there is a vehicle. The list is filled once, so objects created
    // later are not managed.
    if (!m_firstStartDone) {
        m_timer += Time::Delta();
        if (m_timer <= kFirstDelay) return;
        m_firstStartDone = true;
        for (ActivateOnDistance* marked : FindAll<ActivateOnDistance>())
            m_activateOnDistanceObjects.emplace_back(marked);
        return ActivateAround(carX);
    }
    // With an updateDistance of 50, x = 101 leaves 1 and counts, while 149 leaves 49 and does not.
    // The absolute value makes -101 count as well.
    const bool isAtCheckpoint = std::abs(std::fmod(carX, static_cast<float>(updateDistance))) < kCheckpointLength;
    if (isAtCheckpoint && !m_calculated) {
        ActivateAround(carX);
        PW::DebugManager::Log("activating objects", this);
    }
    // Remembers the last frame's answer, so one passage triggers one update until the vehicle has
    // left the stretch.
    m_calculated = isAtCheckpoint;
}

void ActivateObjectsManager::ActivateAround(float carX) const {
    for (const ActivateOnDistance* marked : m_activateOnDistanceObjects) {
        // Objects destroyed since they were collected read as null and are skipped.
        if (marked)
            SetActive(marked, std::abs(carX - marked->GetTransform().Position().x) < static_cast<float>(distance));
    }
}

}  // namespace SL
