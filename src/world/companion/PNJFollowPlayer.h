#pragma once

#include "sound/SoundName.h"
#include "world/companion/CompanionZone.h"

namespace SL {

/// The companion keeps behind the truck while that is in this box, and speeds away once it has left by the far end.
class PNJFollowPlayer final : public CompanionZone {
public:
    float followSpeed = 0.32f;  ///< A fraction of full speed.
    float followDist = 15.0f;
    float startDistBrakeValue = 5.0f;  ///< It slows down over this last stretch.
    bool disableTriggerWhenExitForward = false;
    bool carAcceleratesAtEnding = true;
    bool playSoundOnExit = true;
    SoundName soundExitName{kFinishedSound};
    bool playSoundOnStartMoving = true;

    static void Describe(engine::Schema<PNJFollowPlayer>& schema);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnPhysicsStep() override;

    void Follow(WheelJointCarMovement& companion) const;
    void Leave(WheelJointCarMovement& companion);

    float m_carSpeedAfterExitingTrigger = 3.0f;
    bool m_isFollowing = false;
    bool m_hasExitedForward = false;
    bool m_followingSoundPlayed = false;
    bool m_exitSoundPlayed = false;
};

}  // namespace SL
