#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class SkeletonAnimation;
}

namespace SL {

/// A prop by the road that fidgets now and then and performs when it is touched. The touch holds the truck still.
class Animationtouch : public engine::Component, public Interfaces::IInteractable {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;  ///< By default the first on or below the object.

    std::string idleAnimationName;
    SoundName idleAnimationSound;
    bool idleLooping = false;
    float skipIdleAnimToSecond = 0.0f;
    // Seconds between two starts of the idle animation.
    float idleAnimFrequencyMin = 0.1f;
    float idleAnimFrequencyMax = 0.2f;

    std::string touchAnimationName;
    SoundName touchAnimationSound;
    bool touchLooping = false;  ///< It then takes no second touch.
    float skipTouchAnimToSecond = 0.0f;
    bool destroyAfterTouch = false;
    bool allowCarMovementTrueOnAnimationFinished = true;

    /// Also performs each time it comes into the middle of the screen.
    bool touchRunAtScreen = false;
    float touchRunAtScreenCrop = 20.0f;  ///< Percent of the width, on either side of that middle.

    /// A touch sends it to its child "moveTransform".
    bool moveAtTouch = false;
    float moveTime = 1.0f;

    static void Describe(engine::Schema<Animationtouch>& schema);

    void OnTouchBegan() override;
    void OnTouchEnded() override;

    /// Ignored while the touch animation plays.
    void LaunchTouchAnim();
    void OnAnimationFinishedAction();
    bool IsAnimBlocked() const { return m_isAnimBlocked; }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void HoldTruck();
    void ReleaseTruck();

    void PlayIdle();
    void WatchScreenMiddle();
    void OnTouchAnimationComplete();

    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::Transform> m_moveTransform;
    float m_idleAnimTimer = 0.0f;
    bool m_isAnimBlocked = false;
    bool m_isFirstIdle = true;
    bool m_autoAnimLaunched = false;
    bool m_isHoldingTruck = false;
};

}  // namespace SL
