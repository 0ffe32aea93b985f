#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/tween/TweenHandle.h"
#include "sound/ISoundLoader.h"
#include "sound/SoundName.h"

namespace engine {
class Picture;
class SpriteRenderer;
}  // namespace engine

namespace SL {

class CarEventTrigger;
class GrumoTriggerBehaviour;
class PNJMoveTrigger;
class WheelJointCarMovement;

/// A rock or the like that breaks in stages under the truck's tool, at a work site or free on the road.
class MultistateObject final : public engine::Component, public ISoundLoader {
public:
    // How it looks.
    engine::Ref<engine::SceneObject> spriteToAnimate;  ///< By default its own object.
    engine::Ref<engine::SceneObject> backOfRock;       ///< A second picture, hidden with the first.
    /// One for each state of damage; it breaks after the last.
    std::vector<engine::AssetRef<engine::Picture>> spritesArray;
    int currentState = 0;
    bool isChangingSprite = true;

    // What damages it: staying in contact, fast blows, or blows after the tool was pulled back.
    engine::LayerMask breakingMask;
    bool isIncrementingWithChrono = false;
    float chronoMax = 0.35f;  ///< Seconds for each state.
    bool useVelocityToBreak = true;
    float minDistanceTravelledToBreak = 100.0f;  ///< Compared with GetToolDistanceFromLastFrames.
    int lastPositionsLength = 5;
    bool useLocalDistanceToBreak = false;
    float toolDistToBreak = 8.7f;  ///< From its middle.

    // At each blow.
    bool shakeGrumoWhileTouchingRocks = false;
    bool stopToolAnim = true;  ///< The drill runs out after it has left.
    bool shakeRockWhenItBreaks = false;
    engine::Vec2 colShakeRandomRange{-6.0f, 6.0f};  ///< Degrees.
    float shakeMultiplyValue = 1.2f;
    engine::Ref<engine::SceneObject> touchParticles;
    SoundNames onImpactSounds;
    float volume = 1.0f;

    // When it breaks.
    bool isEvent = false;            ///< That finishes the running site.
    bool destroyEventObject = true;  ///< Its site is destroyed with it.
    bool animateDestroy = true;
    bool shakeRockWhenItExplodes = true;
    engine::Vec2 destroyShakeRandomRange{10.0f, 20.0f};
    float explodeScaleFactor = 0.8f;
    engine::Ref<engine::SceneObject> destroyParticles;
    engine::Ref<engine::Transform> destroyParticlesPosition;
    SoundNames onFinalExplosionSounds;
    engine::Ref<engine::Transform> triggerToKill;  ///< Carries a road zone, which ends.
    engine::Ref<GrumoTriggerBehaviour> triggerToKill2;
    engine::Ref<PNJMoveTrigger> triggerPNJMovementOnEnded;
    bool triggerAnalyticsLogObject = false;
    std::string objectName;

    bool hasBeenTouched = false;  ///< It has just taken a blow; the truck clears it.

    static void Describe(engine::Schema<MultistateObject>& schema);

    bool IsBroken() const { return m_endDisable; }
    void IncrementeState();
    void Impact();
    /// Whether the tool's present move would count as a blow.
    bool Touched() const;
    /// A measure of the tool's speed: a hundred times the mean of its last steps in x, each rounded.
    float GetToolDistanceFromLastFrames() const;
    bool IsAuthorisedTool(const engine::Collider& collider) const;

    void StartDestroy();
    void FinalDestroy();
    void DestroyParticles();
    void StopShaking();
    /// The next contact may shake the truck again.
    void ResetFirstCollision();
    void StopToolAnim();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine SetUpCR();
    void BindTruck(WheelJointCarMovement* truck);
    void TrackTool();
    void Hit(const engine::Collider& tool, engine::Vec2 point);
    void Grind();
    bool IsDrill() const;
    void ShowState();
    void Shake();
    void Wobble(float degrees, float seconds, int trips, engine::Callback<> onComplete = {});
    void ShakeTruck();

    void Spawn(const engine::SceneObject* particles, engine::Vec3 position);
    void PlayOneOf(const SoundNames& sounds) const;
    CarEventTrigger* SiteToFinish() const;
    void EndZones();

    engine::Ref<WheelJointCarMovement> m_carScript;
    engine::Ref<engine::Transform> m_breakingTool;
    engine::Ref<CarEventTrigger> m_trigEvent;
    engine::Ref<engine::SpriteRenderer> m_spriteRend;
    std::vector<engine::Ref<engine::SceneObject>> m_particles;
    std::vector<float> m_lastPositions;  ///< A ring of the tool's x.
    std::size_t m_currIndex = 0;
    engine::TweenHandle m_wobble;
    engine::TweenHandle m_grumoTween;
    engine::Vec3 m_startScale{1.0f};
    float m_startAngle = 0.0f;
    engine::Vec2 m_lastImpactPos{0.0f};
    engine::Vec2 m_colPosition{0.0f};
    float m_toolDistMoyenne = 0.0f;
    float m_toolDist = 100.0f;  ///< The farthest that the tool has been since the last contact.
    float m_chronoCurrent = 0.0f;
    float m_timer = 0.0f;
    bool m_init = false;
    bool m_autorizeImpact = true;
    bool m_firstCollisionDone = false;
    bool m_endDisable = false;
    bool m_destroying = false;
};

}  // namespace SL
