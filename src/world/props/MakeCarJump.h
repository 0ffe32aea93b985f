#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"

namespace engine {
class SkeletonAnimation;
}

namespace SL {

class WheelJointCarMovement;

/// A jump pad: it throws the truck that drives into its trigger up in the air.
class MakeCarJump : public engine::Component {
public:
    std::string animationName = "ressort_on";
    SoundNames animationSounds;
    engine::Ref<WheelJointCarMovement> carScript;  ///< By default the player's.

    static void Describe(engine::Schema<MakeCarJump>& schema);

    void AssignCarScript();
    void SetIsJumpingFalse();

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::SkeletonAnimation> m_skeleton;
};

}  // namespace SL
