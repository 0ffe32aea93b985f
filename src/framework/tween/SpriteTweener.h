#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

/// Fades, tints and scales its sprite on request. Each request stops the one before.
class SpriteTweener : public engine::Component {
public:
    float tweenTime = 0.5f;
    engine::Ease ease = engine::Ease::InOutSine;
    float delay = 0.0f;

    static void Describe(engine::Schema<SpriteTweener>& schema);

    void SetTweenTime(float time) { tweenTime = time; }
    void SetTweenEase(engine::Ease newEase) { ease = newEase; }
    void SetTweenDelay(float newDelay) { delay = newDelay; }

    /// Fading to nothing ends with the renderer disabled.
    void TweenAlpha(float target);
    void TweenColor(engine::Color color);
    void TweenScale(float target);
    /// Ignored while the last bounce is under way.
    void TweenScaleAndComeback(float target);
    void KillLastTween() { m_tweener.Kill(); }

private:
    engine::SpriteRenderer* ShowRenderer();
    void Replace(const engine::TweenHandle& tween);

    engine::Ref<engine::SpriteRenderer> m_rend;
    engine::TweenHandle m_tweener;
    bool m_isTweeningScaleYoyo = false;
};
