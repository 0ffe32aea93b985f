// The engine, air and tool loops.

#include "engine/core/Core.h"
#include "sound/SoundManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using PW::SoundManager;

namespace SL {
namespace {

constexpr float kFirstAccelerationSpeed = 1.0f;
constexpr float kLoopFadeOutTime = 1.5f;
constexpr float kDrivingVolume = 1.75f;
constexpr float kDiggingVolume = 0.5f;
constexpr float kAfterDiggingPitch = 0.8f;
constexpr float kAirborneVolume = 1.25f;
constexpr float kAirbornePitch = 0.9f;
constexpr float kStoppedToolPitch = 0.8f;

/// Starts silent. A vehicle without that sound gets an inert loop.
SMLoopSoundPtr StartLoop(const SoundName& name) {
    return name.empty() ? std::make_shared<SMLoopSound>() : SoundManager::PlayLoopSound(name);
}

}  // namespace

// Must run before UpdateEngineSound, which uses both loops without a null check. The tool loop is
// left out, since PlayToolLoopSound starts it on first need.
void WheelJointCarMovement::StartLoops() {
    motorLoopSound = StartLoop(carEngineSound);
    m_airLoop = StartLoop(onAirSound);
}

void WheelJointCarMovement::UpdateEngineSound() {
    // Latches on sideways speed alone, so a fall doesn't count as driving off. Until then a
    // grounded vehicle that isn't digging can't reach the driving case below.
    firstAccelerationDone |= std::abs(carRigidbody2D->Velocity().x) > kFirstAccelerationSpeed;
    if (isDigging) {
        motorLoopSound->SetTargetValues(maxMotorVolume * kDiggingVolume, 1.0f, brakeTime);
    } else if (isGrounded && firstAccelerationDone) {
        // With maxMotorVolume 0.8, slowedSpeed 0.5 and full moveDir, a slowed vehicle has an
        // effort of 0.4: volume 0.7, and a pitch 40% of the way from minPitch to maxPitch.
        const float effort = maxMotorVolume * Clamp01(std::abs((isSlowed ? slowedSpeed : 1.0f) * moveDir));
        motorLoopSound->SetTargetValues(effort * kDrivingVolume, LerpUnclamped(minPitch, maxPitch, effort), brakeTime);
    } else if (!groundedAfterDigging) {
        // Tested before the plain airborne case, which would otherwise take over the drop that
        // follows digging.
        motorLoopSound->SetTargetValues(maxMotorVolume * kDiggingVolume, kAfterDiggingPitch, brakeTime);
    } else if (!isGrounded) {
        motorLoopSound->SetTargetValues(Clamp01(std::abs(moveDir)) * kAirborneVolume, kAirbornePitch, brakeTime);
    }
    m_airLoop->SetTargetVolume(isGrounded ? 0.0f : 1.0f);
}

void WheelJointCarMovement::PlayToolLoopSound(float speed) {
    if (!withToolSound) return;
    // A loop that has ended is replaced, while one that was only faded down by StopToolLoopSound
    // is raised again.
    if (!m_toolLoop || !m_toolLoop->IsValid()) m_toolLoop = StartLoop(onToolActiveSound);
    m_toolLoop->SetTargetValues(1.0f, 1.0f, speed);
}

void WheelJointCarMovement::StopToolLoopSound(float speed) {
    if (withToolSound && m_toolLoop) m_toolLoop->SetTargetValues(0.0f, kStoppedToolPitch, speed);
}

// The loops are silenced but kept, so a later UpdateEngineSound can bring the engine back;
// OnDestroy is what stops them. The tool loop may still be null here.
void WheelJointCarMovement::OnDisable() {
    for (const SMLoopSoundPtr& loop : {motorLoopSound, m_airLoop, m_toolLoop}) {
        if (loop) loop->SetTargetVolume(0.0f);
    }
}

void WheelJointCarMovement::OnDestroy() {
    for (const SMLoopSoundPtr& loop : {motorLoopSound, m_airLoop, m_toolLoop}) {
        SoundManager::StopLoopSound(loop, true, kLoopFadeOutTime);
    }
}

}  // namespace SL
