#pragma once

#include "effects/characters/RandomTimer.h"
#include "ui/mascots/PopupBaseAnimation.h"

namespace engine {
class Button;
}  // namespace engine

/// A mole that climbs up behind the title bar and waves a letter. Tapped, it ducks and climbs up again.
class PopupTaupeAnimation : public PopupBaseAnimation {
public:
    engine::Ref<engine::Transform> taupe;
    engine::Ref<engine::Button> taupeButton;
    engine::Ref<engine::Transform> leftGoingUpHand;
    engine::Ref<engine::Transform> rightGoingUpHand;
    engine::Ref<engine::Transform> leftHandHoldingMessage;
    engine::Ref<engine::Transform> leftEye;
    engine::Ref<engine::Transform> rightEye;

    static void Describe(engine::Schema<PopupTaupeAnimation>& schema);
    void Play() override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void TakeRestPose() override;
    void Wave();
    void Duck();

    float m_startY = 0.0f;
    engine::TweenHandle m_sequence;
    RandomTimer m_blinking{1.5f};
};
