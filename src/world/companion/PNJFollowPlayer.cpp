/*
 * Makes the companion trail the truck inside the box and race off after the truck leaves on the
 * right. The trigger events only set flags and switch the automatic drive, while the physics step
 * does the driving through Follow or Leave. Following takes precedence, so a truck that comes back
 * into the box interrupts a getaway. Once the companion is off screen, or another site has taken
 * it, the zone sees itself off.
 */
#include "world/companion/PNJFollowPlayer.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "sound/SoundManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/PNJManagerStonelay.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::PNJFollowPlayer);

namespace SL {
namespace {

constexpr float kCheerDelay = 1.0f;
constexpr float kSlowestDrive = 0.1f;
constexpr float kGetawayGrowth = 1.1f;
/// Far beyond what the motors give. It only keeps the number finite.
constexpr float kFastestGetaway = 1000.0f;
constexpr float kParkingDelay = 10.0f;

bool IsOnScreen(const WheelJointCarMovement& car) {
    // Without a renderer the extents are zero.
    const auto* body = car.bodyTransform ? car.bodyTransform->Get<Renderer>() : nullptr;
    const Vec2 extents = body ? Vec2(body->WorldBounds().HalfSize()) : Vec2(0.0f);
    return PW::Functions::ScreenInfo::IsInsideScreen(car.GetTransform(), Vec2(0.0f), extents);
}

}  // namespace

void PNJFollowPlayer::Describe(Schema<PNJFollowPlayer>& schema) {
    schema.Inherit<CompanionZone>()
        .Field("followSpeed", &PNJFollowPlayer::followSpeed)
        .Field("followDist", &PNJFollowPlayer::followDist)
        .Field("startDistBrakeValue", &PNJFollowPlayer::startDistBrakeValue)
        .Field("disableTriggerWhenExitForward", &PNJFollowPlayer::disableTriggerWhenExitForward)
        .Field("carAcceleratesAtEnding", &PNJFollowPlayer::carAcceleratesAtEnding)
        .Field("playSoundOnExit", &PNJFollowPlayer::playSoundOnExit)
        .Field("soundExitName", &PNJFollowPlayer::soundExitName)
        .Field("playSoundOnStartMoving", &PNJFollowPlayer::playSoundOnStartMoving);
}

void PNJFollowPlayer::OnTriggerEnter(Collider& other) {
    WheelJointCarMovement* companion = Companion();
    if (!companion || !IsPartOfTruck(other)) return;
    const PNJ_Stonelay* info = PNJManagerStonelay::CurrentInfo();
    // The exchange stands last, so the one cheer is not used up while the sound is off or no
    // companion is known.
    if (playSoundOnStartMoving && info && !std::exchange(m_followingSoundPlayed, true)) {
        PW::SoundManager::PlaySoundWithDelay(info->onEventActionSound, kCheerDelay);
    }
    companion->SetAutomaticDrive(true, followSpeed);
    m_isFollowing = true;
}

void PNJFollowPlayer::OnTriggerExit(Collider& other) {
    WheelJointCarMovement* companion = Companion();
    if (!companion || !IsPartOfTruck(other)) return;
    m_isFollowing = false;
    // Forward means that the truck is to the right of the box's own position. The truck exists
    // here, since IsPartOfTruck is false without one.
    if (DataStonelay::GetCar()->GetTransform().Position().x > GetTransform().Position().x) {
        m_hasExitedForward = true;
        if (disableTriggerWhenExitForward) CloseBox();
    } else if (!m_hasExitedForward) {
        companion->SetAutomaticDrive(false, 0.0f);
    }
}

void PNJFollowPlayer::OnPhysicsStep() {
    // Companion() is null in this case, so SeeOff ends the road zones but leaves the companion to
    // its new site.
    if (HasLostCompanion()) return SeeOff(0.0f);
    WheelJointCarMovement* companion = Companion();
    if (!companion || companion->isDigging) return;
    if (m_isFollowing) {
        Follow(*companion);
    } else if (m_hasExitedForward) {
        Leave(*companion);
    }
}

void PNJFollowPlayer::Follow(WheelJointCarMovement& companion) const {
    const WheelJointCarMovement* truck = DataStonelay::GetCar();
    if (!truck) return;
    // The signed distance to a point followDist to the left of the truck. With the defaults, a
    // truck at 100 and a companion at 82.5 give 2.5, half the braking stretch, so it drives at
    // 0.16. At 87.5 it backs up at 0.16. Closer than about 1.56 the speed falls below 0.1 and it
    // stands still.
    const float way = truck->GetTransform().Position().x - followDist - companion.GetTransform().Position().x;
    const float speed = followSpeed * InverseLerp(0.0f, startDistBrakeValue, std::abs(way));
    companion.moveDir = speed < kSlowestDrive ? 0.0f : std::copysign(speed, way);
}

void PNJFollowPlayer::Leave(WheelJointCarMovement& companion) {
    if (!carAcceleratesAtEnding) {
        // Clearing the flag makes this a single stop instead of one at each physics step.
        m_hasExitedForward = false;
        return companion.SetAutomaticDrive(false, 0.0f);
    }
    // The speed grows only on the ground, from 3 to 3.3, then 3.63 and so on. In the air it keeps
    // its last value.
    if (companion.isGrounded) {
        m_carSpeedAfterExitingTrigger = std::min(m_carSpeedAfterExitingTrigger * kGetawayGrowth, kFastestGetaway);
    }
    if (playSoundOnExit && !std::exchange(m_exitSoundPlayed, true)) PlayFarewell(soundExitName, 0.0f);
    companion.SetAutomaticDrive(true, m_carSpeedAfterExitingTrigger);
    // The delayed parking belongs to the manager, so it still happens after this component is
    // gone, unless the companion is lent again first.
    if (!IsOnScreen(companion)) SeeOff(kParkingDelay);
}

}  // namespace SL
