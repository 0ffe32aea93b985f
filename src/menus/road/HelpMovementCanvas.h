#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace SL {

class EndGameAnimationController;

/// The arrow that shows an idle child where to touch to drive on. It fades the canvas group of its object.
class HelpMovementCanvas : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goForwardImage;  ///< What pulses; by default its own object.
    float idleTime = 3.0f;                            ///< Also how long the first arrow stays.
    float alphaTarget = 0.6f;
    float alphaSpeed = 0.5f;  ///< Seconds for a fade.
    float scaleSpeed = 0.5f;  ///< Seconds for half a pulse.
    float scaleMultiplier = 0.8f;
    float touchTimeToDisappear = 1.0f;
    engine::Ref<EndGameAnimationController> endingController;  ///< By default, the trip's.

    static void Describe(engine::Schema<HelpMovementCanvas>& schema);

    void BlockArrow(bool block);
    /// Brings it back on the next idle frame, unless it is blocked.
    void ShowArrow();
    /// Stops or resumes following the child's touches. The ending stops that for good.
    void ResetBlocking(bool value);
    void SetExitEventFalse() { m_exitedEvent = false; }
    void Fade(float alpha, float delay = 0.0f, engine::Callback<> onComplete = {});

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsInEnding() const;
    void HoldFirstArrow();
    void HideWhileBlocked();
    void FollowWorkSite(bool isInEvent);
    void CountIdleTime();
    void CountBusyTime();

    engine::Ref<engine::CanvasGroup> m_group;
    float m_timer = 0.0f;     ///< Seconds idle.
    float m_disTimer = 0.0f;  ///< Seconds busy.
    bool m_disappearMade = false;
    bool m_lastInEvent = false;
    bool m_exitedEvent = false;  ///< A work site has just ended, and touches don't hide the arrow.
    bool m_isFirstArrow = true;
    bool m_blockShowingArrowEntered = false;
    bool m_blockArrow = false;
    bool m_blockArrowFadeDone = false;
};

}  // namespace SL
