#pragma once

#include "effects/characters/RandomTimer.h"
#include "ui/mascots/PopupBaseAnimation.h"

namespace engine {
class Button;
class Image;
class UiRect;
}  // namespace engine

/// The keeper of the parents' gate, with two flashing lights. Tapped, he dives off and comes round again.
class PopupPibboAnimation : public PopupBaseAnimation {
public:
    engine::Ref<engine::Image> redLight;
    engine::Ref<engine::Image> blueLight;
    engine::Ref<engine::Transform> leftEye;
    engine::Ref<engine::Transform> rightEye;
    engine::Ref<engine::Transform> eyebrows;
    engine::Ref<engine::Transform> mouth;
    engine::Ref<engine::Button> pibboButton;
    engine::Vec2 startAnchorPosition{-69.89f, 34.412f};

    static void Describe(engine::Schema<PopupPibboAnimation>& schema);
    void Play() override;
    engine::TweenHandle PlayPibboGoodAnswerAnimation();
    /// He dives off, and stays away until he is reset.
    void PlayPibboGoOutAnimation();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void TakeRestPose() override;
    engine::UiRect& Rect() const;
    void DiveOff();
    void ComeBack();

    RandomTimer m_blinking{1.0f};
    RandomTimer m_frowning{1.8f};
    RandomTimer m_talking{3.0f};
    bool m_isEndingAnimation = false;
};
