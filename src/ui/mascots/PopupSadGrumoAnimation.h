#pragma once

#include "ui/mascots/PopupBaseAnimation.h"

namespace engine {
class Button;
}  // namespace engine

/// Grumo with a tear running down, who shivers when tapped.
class PopupSadGrumoAnimation : public PopupBaseAnimation {
public:
    engine::Ref<engine::Button> grumoButton;
    engine::Ref<engine::Transform> waterDrop;
    float animationTime = 2.0f;
    float targetLocalY = -50.0f;  ///< How far the tear falls.
    float scaleTime = 0.33f;
    float shakeStrength = 6.0f;

    static void Describe(engine::Schema<PopupSadGrumoAnimation>& schema);
    void Play() override;

private:
    void OnWake() override;
    void TakeRestPose() override;
    void Shiver();

    engine::Vec3 m_startPos{0.0f};
    engine::Vec3 m_ownPos{0.0f};
};
