#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Bounds.h"
#include "engine/tween/TweenHandle.h"
#include "sound/SMSound.h"

namespace engine {
class BoxCollider;
class ParticleEmitter;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace SL {

class SoapBubble;

/// What the rollers of both car washes share: a brush that travels from right to left, wiping off the dirt and
/// uncovering a pool of bubbles that was laid over the vehicle beforehand.
class WashRoller : public engine::Component {
public:
    using Bubbles = std::vector<engine::Ref<SoapBubble>>;

    // By default these three are the first on, below or above the object.
    engine::Ref<engine::SkeletonAnimation> rollerAnimation;
    engine::Ref<engine::BoxCollider> rollCollider;
    engine::Ref<engine::ParticleEmitter> particles;

    engine::Ref<engine::Transform> bubblesPooler;
    engine::Ref<SoapBubble> bubbleSpawnTemplate;
    engine::Vec2 stepXToSpawnBubblesRange;
    engine::Vec2 stepYToSpawnBubblesRange;
    float distanceToEraseDirt = 0.4f;  ///< How far ahead of the roller the dirt goes.

    std::vector<engine::Ref<engine::SpriteRenderer>> dirtChildrenSprites;
    /// Each bubble of the pool is in one of the two.
    Bubbles invisibleBubbles, visibleBubbles;
    bool canUseTool = true;
    bool isUsingTool = false;

    static void Describe(engine::Schema<WashRoller>& schema);

    /// True brings all dirt back; false wipes off what the roller has passed.
    void DisplayDirt(bool display);
    bool IsStillDirtPresent() const;

    // The bubbles that are shrinking.
    void AddBubbleToAnimate(SoapBubble& bubble);
    void RemoveAnimatedBubble(SoapBubble& bubble);
    /// Hides it and takes it back.
    void RemoveVisibleBubble(SoapBubble& bubble);

protected:
    /// Movement below this uncovers nothing.
    static constexpr float kRevealingTravel = 0.1f;

    WashRoller(engine::Vec2 stepX, engine::Vec2 stepY)
        : stepXToSpawnBubblesRange(stepX), stepYToSpawnBubblesRange(stepY) {}

    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float X() const;
    engine::Transform& Brush() const;

    /// Adds a hidden bubble to the pool. Null without a template.
    SoapBubble* SpawnBubble(engine::Vec3 position);
    void MeasureWashArea(const engine::Collider& vehicle);
    /// One sweep over the wash area, column by column: the points of an uneven grid that lie on the vehicle.
    std::vector<engine::Vec3> ScatterOver(const engine::Collider& vehicle,
                                          std::span<const engine::LayerMask> masks) const;
    void RevealBubbles();

    void PlaySpinAnimation();
    void SpinUp() { EaseSpinTo(1.0f, 1.0f); }
    void SpinDown() { EaseSpinTo(0.0f, 0.5f); }
    void SetSpin(float timeScale);

    /// All three start silent.
    void StartLoops(const std::string& brushSound, const std::string& scrubSound, const std::string& foamSound);
    void SetBrushVolume(float volume);
    /// The sound of the brush on the vehicle.
    void SetScrubbing(bool isScrubbing, float volume = 1.0f);
    bool IsOverVehicle() const { return m_washArea.min.x < X() && X() < m_washArea.max.x; }
    bool IsFoaming() const;

    engine::Area m_washArea;
    engine::Vec3 m_lastFrameRollPos{0.0f};
    SMLoopSoundPtr m_brushLoop, m_scrubLoop, m_foamLoop;
    bool m_isScrubbing = false;

    // How the current touch stands with the back button's corner.
    bool m_allowInteraction = true;
    bool m_lastAllowInteraction = true;
    bool m_startedNotAllowingInteraction = false;
    /// The next touch is this vehicle's first, and ends the hint.
    bool m_isFirstTouch = true;

private:
    void EaseSpinTo(float timeScale, float seconds);

    Bubbles m_shrinking;
    engine::TweenHandle m_spinTween;
};

}  // namespace SL
