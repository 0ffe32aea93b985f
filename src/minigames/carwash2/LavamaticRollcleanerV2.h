/*
 * Declares the roller tool, which joins the brush and bubble handling of WashRoller with the
 * screen-wide touch listening of ScreenWideTool. It is handed an object through Init and then runs
 * on touch, physics and frame callbacks until EndTool. The shower later reads its bubbles through
 * GetVisibleBubbleAt and allBubbles.
 */
#pragma once

#include "minigames/carwash/WashRoller.h"
#include "minigames/carwash2/ScreenWideTool.h"
#include "sound/SoundName.h"

class LavamaticBubbleSpawnedV2;
class LavamaticMinigameControllerV2;
class LavamaticObjectToCleanV2;

/// A roller that glides after any press, and leaves by itself when it has reached the object's far end.
class LavamaticRollcleanerV2 final : public SL::WashRoller, public ScreenWideTool {
public:
    engine::Ref<engine::Transform> limit;  ///< Is moved to each object's left edge.
    // Only their x steers the roller, which keeps its own height and depth.
    engine::Ref<engine::Transform> insidePosition, outsidePosition;
    float distanceOnTouchReleasedToAutoFinish = 0.0f;
    engine::LayerMask vehicleLayer;
    // The pool does not grow: points beyond this number get no bubble.
    int numberOfBubbles = 80;
    engine::Ref<engine::SpriteRenderer> startingArrow;
    SoundName rollerActiveSound, rollerOnCarSound, bubblesOnScreenSound;
    float rollerActiveSoundVolume = 1.0f;
    float rollerOnCarSoundVolume = 1.0f;
    float bubblesOnScreenSoundVolume = 1.0f;
    // The full set made in OnWake, whether a bubble is in view or not.
    Bubbles allBubbles;

    LavamaticRollcleanerV2() : WashRoller({0.2f, 0.5f}, {0.5f, 1.0f}) {}
    static void Describe(engine::Schema<LavamaticRollcleanerV2>& schema);

    /// The object has arrived.
    void Init(LavamaticMinigameControllerV2& controller, LavamaticObjectToCleanV2& objectToClean);
    void SetColliderAnbBubblesInitialValues(engine::Collider& collider);
    void EndTool();
    void ResetToInitialState();

    int GetVisibleBubblesCount() const { return static_cast<int>(visibleBubbles.size()); }
    /// Null for an index out of range.
    LavamaticBubbleSpawnedV2* GetVisibleBubbleAt(int index) const;

    void OnTouchBegan(engine::Vec3 touchPos) override;
    void OnTouchUpdated(engine::Vec3 touchPos) override;
    void OnTouchEnded(engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void PlaceBubblesOnCollider(const engine::Collider& collider);
    void PlaceLimit();
    void OnRollerPlacedToStartPosition();
    void StopHint();
    void StartBrush();
    void StopBrush();
    engine::TweenHandle GlideTo(float x);
    void UpdateFoamSound();
    bool IsListening() const;

    engine::Ref<LavamaticMinigameControllerV2> m_controller;
    engine::Ref<LavamaticObjectToCleanV2> m_objectToClean;
    engine::Ref<engine::Collider> m_collider;
    // Created by the first GlideTo and reused by the later ones.
    engine::TweenHandle m_rollTween;
    engine::Vec3 m_startingArrowStartLocalPos{0.0f};
    float m_lastXTouchPos = 0.0f;
    float m_randomAnimationTimer = 0.0f;
    float m_bubbleSoundCheckTimer = 0.0f;
    bool m_bubblesPlaced = false;
    // True from a release near the limit until EndTool; touches are ignored meanwhile.
    bool m_autoEnding = false;
};
