/*
 * Keeps the parts, angles and timing that the sways and the rest pose are built from.
 */
#pragma once

#include "ui/mascots/PopupBaseAnimation.h"

namespace engine {
class Button;
}  // namespace engine

/// A rabbit that nods and waves, and rocks when tapped.
class PopupRabbitAnimation : public PopupBaseAnimation {
public:
    engine::Ref<engine::Transform> rabbitParent;
    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Button> button;
    // The head sways between the negative of this angle, its rest pose, and the angle itself: -10
    // to 10 by default.
    float headTargetRotation = 10.0f;
    float handTargetRotation = -25.0f;
    float animationTime = 1.0f;

    static void Describe(engine::Schema<PopupRabbitAnimation>& schema);
    void Play() override;

private:
    void OnWake() override;
    void TakeRestPose() override;
    void Rock();

    float m_handStartRotation = 0.0f;
};
