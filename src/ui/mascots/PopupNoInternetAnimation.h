#pragma once

#include "ui/mascots/PopupBaseAnimation.h"

namespace engine {
class Button;
}  // namespace engine

/// A wifi sign with a wagging exclamation mark. Tapped, it spins.
class PopupNoInternetAnimation : public PopupBaseAnimation {
public:
    engine::Ref<engine::Transform> wifiSymbol;
    engine::Ref<engine::Transform> exclamationPoint;
    engine::Ref<engine::Button> wifiButton;
    float targetRotation = 25.0f;

    static void Describe(engine::Schema<PopupNoInternetAnimation>& schema);
    void Play() override;

private:
    void OnWake() override;
    void TakeRestPose() override;
    void Spin();

    std::optional<engine::Vec3> m_markPosition;
};
