#pragma once

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace SL {

/// A building that stands still until the truck drives into its box, greets it, and idles until it is off screen.
class TriggerSkeletonAnimationSL : public engine::Component {
public:
    /// By default one on, below or above the object. The box collider beside it tells whether it is on screen.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animationName;
    std::string idleAnimationName;

    static void Describe(engine::Schema<TriggerSkeletonAnimationSL>& schema);

    /// Freezes on the first frame of the greeting, ready for the next arrival.
    void OnExitScreen();
    bool IsWaiting() const { return m_firstEntry; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { OnExitScreen(); }
    void OnTriggerEnter(engine::Collider& other) override;

    void Thaw();
    void PlayIdle();

    engine::Ref<engine::Collider> m_buildingBoxCol;
    bool m_firstEntry = true;
    bool m_startDone = false;
};

}  // namespace SL
