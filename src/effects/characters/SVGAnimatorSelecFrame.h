#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class FrameAnimator;
}

/// Shows another frame of its object's frame animator on request, and takes no more requests until it is reset.
class SVGAnimatorSelecFrame : public engine::Component {
public:
    int frame = 1;
    bool resetAfterTime = true;
    float timeToReset = 1.0f;
    bool resetToFirstFrameOnDisable = false;
    /// Bounces while the frame shows; only without `resetAfterTime`.
    bool doSequenceWhenSecondFrame = false;
    float animationUnit = 0.28f;  ///< Seconds a bounce.

    static void Describe(engine::Schema<SVGAnimatorSelecFrame>& schema);

    void SelectFrame();
    /// Only the last frame, which comes after a short wait, ends the requests.
    void SelectNextFrame();
    void SelectAfterTimer(float time);
    void ResetToFirstFrame();

private:
    void OnStart() override;
    void OnDisable() override;

    void Bounce();
    void SelectNextFrameInternal();
    void ShowLastFrame();
    int LastFrame() const;
    engine::Routine LaterCR(float seconds, void (SVGAnimatorSelecFrame::*step)());

    bool m_allow = true;
    int m_startFrame = 0;
    engine::Vec2 m_startScale{1.0f};
    engine::Ref<engine::FrameAnimator> m_frameAnimator;
    engine::TweenHandle m_bounce;
    engine::RoutineHandle m_resetAfterNext;
};
