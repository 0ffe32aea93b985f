#pragma once

#include "minigames/carwash/WashShower.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class CircleCollider;
class LineRenderer;
}  // namespace engine

namespace SL {

class LavamaticSceneController;

/// The shower that rinses the vehicle. Its chain hangs from a base, which slides half the way after the finger.
class ShowerController final : public WashShower, public Interfaces::IInteractable {
public:
    engine::Ref<engine::Transform> basePoint;  ///< With a body.
    engine::Ref<engine::Transform> minXBasePos, maxXBasePos;
    engine::Ref<engine::LineRenderer> lineRenderer;  ///< A hose that starts at `lastChain`; optional.
    engine::Ref<engine::Transform> lastChain;        ///< Its siblings are the other links.
    bool isUsingTool = false;
    bool allowInteraction = true;  ///< The finger is not in the back button's corner.

    static void Describe(engine::Schema<ShowerController>& schema);

    /// Pulses the head for ever, to its swollen size or to its own.
    void ScaleHead(bool increase);
    /// Brings the base over the destination, and then puts the head there, upright.
    void MoveTo(engine::Vec2 destination, float time);

    engine::CircleCollider* HeadCollider() const;
    std::vector<engine::CircleCollider*> ChainsCollider() const;

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    const engine::Transform& Anchor() const override { return *basePoint; }

    void SetInUse(bool isInUse);
    void StopPulse();
    void MoveBase(float fingerX);

    engine::Ref<LavamaticSceneController> m_sceneController;
};

}  // namespace SL
