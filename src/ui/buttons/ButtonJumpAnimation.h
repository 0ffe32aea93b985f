#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Button;
}  // namespace engine

/// Squashes and stretches a button when it is clicked, and may have it breathe until then.
class ButtonJumpAnimation : public engine::Component, public engine::IPressHandler {
public:
    bool useButton = true;
    /// The object's own by default, as is `target`.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> target;
    bool registerButtonClickedOnStart = true;
    bool dontTweenIfLoadingScene = true;
    bool doOnlyScale = true;
    float jumpForce = 1.0f;
    float animationUnit = 0.28f;  ///< The whole squash lasts 4.05 of these seconds.
    bool doConstantScale = false;
    float constantScaleTarget = 1.25f;

    static void Describe(engine::Schema<ButtonJumpAnimation>& schema);
    static engine::TweenHandle DOPlayJumpSequence(engine::Transform& target, float animationUnit, bool jump,
                                                  float jumpForce);

    /// Ignored while the last one is still running.
    void DOPlaySequence();

    void OnPointerDown(const engine::PointerEvent&) override { m_tweener.Pause(); }
    void OnPointerUp(const engine::PointerEvent&) override { m_tweener.Play(); }

private:
    void OnStart() override;
    void OnDestroy() override { m_sequence.Kill(); }

    engine::TweenHandle m_tweener;
    engine::TweenHandle m_sequence;
};
