#pragma once

#include "effects/characters/RandomTimer.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "sound/SoundString.h"

namespace engine {
class Renderer;
class SpriteRenderer;
class VectorRenderer;
}  // namespace engine

/// A vehicle made of loose pictures: it blinks, chatters and raises its eyebrows by itself.
class CarCharacterAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> parent;  ///< The character's root; by default this object.
    /// The body is `bodyRenderer` rather than `bodySpriteRend`.
    bool useSVGOld = true;
    engine::Ref<engine::VectorRenderer> bodyRenderer;
    engine::Ref<engine::SpriteRenderer> bodySpriteRend;
    std::vector<engine::Ref<engine::Transform>> eyes;
    engine::Ref<engine::Transform> mouth;
    engine::Ref<engine::Transform> eyebrows;
    std::vector<engine::Ref<engine::Transform>> wheels;  ///< Each with a vector renderer.
    // Seconds between moves.
    engine::Vec2 eyesMinMaxTime{2.0f, 4.0f};
    engine::Vec2 mouthMinMaxTime{0.5f, 2.0f};
    engine::Vec2 eyebrowsMinMaxTime{2.0f, 4.0f};
    bool inverse = false;  ///< Faces left.
    // For the minigames to play.
    SoundString eventStartedSound;
    SoundString goodFeedbackSound;
    SoundString endEventSound;

    static void Describe(engine::Schema<CarCharacterAnimation>& schema);

    void SetInverted(bool inverted);
    /// Puts the body at `order`, all sprites before it, and each wheel on the side of it where it was.
    void SetOrderInLayer(int order, std::string_view sortingLayer = {});
    /// Clockwise.
    void TweenWheels(float timeOrSpeed, float degreesToAdd, engine::Ease ease, float delay = 0.0f,
                     bool setSpeedBased = false);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void Blink();
    void Talk();
    void RaiseEyebrows();

    std::vector<engine::Ref<engine::Renderer>> m_bodyPartRends;
    std::vector<engine::Ref<engine::Renderer>> m_wheelSVGOldRends;
    RandomTimer m_eyesTimer;
    RandomTimer m_mouthTimer;
    RandomTimer m_eyebrowsTimer;
    bool m_lastInverted = false;
};
