#pragma once

#include "effects/characters/RandomTimer.h"
#include "ui/mascots/PopupBaseAnimation.h"

/// A frog that waves, blinks and gulps.
class PopupFrogAnimation : public PopupBaseAnimation {
public:
    std::array<engine::Ref<engine::Transform>, 2> eyesPivot;
    engine::Ref<engine::Transform> mouth;
    engine::Ref<engine::Transform> arm;

    static void Describe(engine::Schema<PopupFrogAnimation>& schema);
    void Play() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// The frog has no rest pose, and waves on while hidden.
    void OnDisable() override {}

    engine::Vec2 m_mouthRandomTime{2.0f, 6.0f};
    engine::Vec2 m_eyesRandomTime{4.0f, 8.0f};
    RandomTimer m_gulping;
    RandomTimer m_blinking;
};
