#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

class CarCharacterAnimation;
class LavamaticMinigameControllerV2;

/// Something to wash. It rolls in, enjoys being scrubbed, jumps for joy and rolls out.
class LavamaticObjectToCleanV2 final : public engine::Component {
public:
    engine::Ref<engine::Collider> collider2d;  ///< Where the bubbles go.
    engine::Ref<engine::ParticleEmitter> cleanedParticles;
    std::vector<engine::Ref<engine::SpriteRenderer>> dirtRenderers;

    static void Describe(engine::Schema<LavamaticObjectToCleanV2>& schema);

    // Both give the move.
    engine::TweenHandle PlayStartAnimation(engine::Vec3 toPosition);
    engine::TweenHandle PlayEndingAnimation(LavamaticMinigameControllerV2& controller, engine::Vec3 toPosition);

    /// May giggle or wriggle whenever a tool's timer has run for long enough, which it then restarts.
    void EnjoyNowAndThen(float& timer);
    void PlayGoodFeedbackSound(int probabilityInPercentage, float delay);
    void PlayHappyAnimation(int probabilityInPercentage, float delay);
    void AllowAnim() { m_animAllowed = true; }
    void DestroyAndSetNewGameToController();

private:
    void OnWake() override;
    void OnStart() override;

    engine::Ref<LavamaticMinigameControllerV2> m_controller;
    engine::Ref<CarCharacterAnimation> m_carCharacter;  ///< Optional.
    bool m_goodFeedbackSoundAllowed = true;
    bool m_animAllowed = true;
};
