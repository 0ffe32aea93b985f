#pragma once

#include "ui/mascots/PopupBaseAnimation.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

/// A bird that flies in with a heart in a speech bubble. Tapped once it has landed, it flies off and comes back.
class BirdPopupAnimation : public PopupBaseAnimation {
public:
    engine::Ref<engine::UiRect> targetPosition;
    engine::Ref<engine::Button> birdButton;
    engine::Ref<engine::UiRect> birdParent;
    engine::Ref<engine::Transform> birdBody;
    engine::Ref<engine::Transform> rightWing;
    engine::Ref<engine::Transform> leftWing;
    engine::Ref<engine::Transform> talkingBox;
    engine::Ref<engine::Transform> heart;

    static void Describe(engine::Schema<BirdPopupAnimation>& schema);
    /// Also shows the bird.
    void Play() override;

private:
    void OnWake() override;
    void OnEnable() override { FlyIn(); }
    void TakeRestPose() override;
    void FlyIn();
    void Land();
    void FlyOff();

    engine::Vec2 m_startAnchoredPos{380.0f, -200.0f};
    bool m_animationFinished = false;
};
