#pragma once

#include "minigames/carwash/WashRoller.h"
#include "truck/touch/IInteractable.h"

namespace SL {

class LavamaticSceneController;

/// The roller that the child drags over the vehicle. The scene's controller brings it in and takes it away.
class Rollcleaner final : public WashRoller, public Interfaces::IInteractable {
public:
    float moveSpeed = 10.0f;  ///< Units per second, while it catches up with a far finger.
    std::vector<engine::LayerMask> vehicleLayers;
    engine::Ref<engine::Transform> startingArrow;
    float arrowMoveValue = -2.0f;
    float arrowTime = 1.0f;
    /// Optional markers, which are moved to the edges of the wash area.
    engine::Ref<engine::Transform> boundStartX, boundEndX, boundStartY, boundEndY;

    // The current vehicle's.
    engine::Ref<engine::Transform> dirtParent;
    engine::Ref<engine::Collider> carCollider;

    Rollcleaner() : WashRoller({0.1f, 0.5f}, {0.1f, 0.5f}) {}
    static void Describe(engine::Schema<Rollcleaner>& schema);

    /// A vehicle has arrived.
    void LateStart();
    void GenerateBubbles(int minBubblesCount);
    void GenerateNewRandomPositionForBubbles();
    void ComputeCarPositionLimit();
    bool IsBubblesPositionSet() const { return m_isBubblesPositionSet; }

    /// Starts the hint.
    void Animate();
    void SetRollerAnimation(bool animated);
    void ResetToInitialState();

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// Sweeps the vehicle until there are that many points, or it is plain that there never will be.
    std::vector<engine::Vec3> ScatterAtLeast(int count);
    void ParkBubblesBeyondScreen();
    void UpdateSounds();
    void StopHint();
    void SetFoam(bool isOn);
    void LeaveCorner(float fingerX);
    void Follow(float fingerX);
    bool IsFarFrom(float fingerX) const;

    engine::Ref<LavamaticSceneController> m_sceneController;
    engine::Vec3 m_initialPos{0.0f};
    engine::Vec3 m_initialArrowPos{0.0f};
    engine::Vec3 m_rollColliderStart{0.0f};
    float m_initialRollerAnimationTimeScale = 1.0f;
    float m_touchXDistanceFromCenter = 0.0f;
    float m_timerSound = 0.0f;
    int m_bubblesToUseCount = 0;
    bool m_touchIsFar = false;
    bool m_isBubblesPositionSet = false;
};

}  // namespace SL
