#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "sound/SoundString.h"

namespace engine {
class SkeletonAnimation;
}
namespace PW::Modular {
class GameEvent;
}

/// Brings a character out of the scenery and before the camera for one animation.
class CameraSpaceSkeletonAnimation : public engine::Component {
public:
    engine::Vec3 startCameraLocalPosition{0.0f};
    bool setCustomZPosition = false;
    float zPosition = 0.0f;  ///< In the world.
    /// On a child object, which is what moves.
    engine::Ref<engine::SkeletonAnimation> skeleton;
    SoundString soundToPlay;
    bool launchEvent = false;
    engine::AssetRef<PW::Modular::GameEvent> eventToLaunch;
    float eventDelay = 0.0f;
    std::string animationName;
    /// Hidden between plays. Otherwise it idles in the scenery, and glides to the camera and back.
    bool hideWhenNotInZone = true;
    std::string idleAnimation;

    static void Describe(engine::Schema<CameraSpaceSkeletonAnimation>& schema);

    /// Ignored until the last play has fully returned.
    void PlayAnimation();
    void AllowAnim();

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine RaiseEventCR();
    void Perform();
    void LeaveCamera();
    engine::Routine ReturnCR();
    void PutBack();

    bool m_allowAnim = true;
    engine::Vec3 m_startLocalPosition{0.0f};
    engine::Ref<engine::Collider> m_collider2d;
    engine::Ref<engine::Transform> m_animParent;
    engine::TweenHandle m_glide;
    engine::RoutineHandle m_return;
};
