#pragma once

#include "minigames/carwash/SoapBubble.h"

namespace engine {
class CircleCollider;
}

namespace SL {

/// A bubble that feels for the water's colliders itself.
class ShowerBubbleSpawned final : public SoapBubble {
public:
    engine::Ref<engine::CircleCollider> collider;  ///< Only its radius counts.

    static void Describe(engine::Schema<ShowerBubbleSpawned>& schema);

    /// Also puts it back where it was made.
    void ResetToInitialState() override;
    void ChangeLayer(int layer);
    float Reach() const;

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    engine::Vec3 m_initialPos{0.0f};
};

}  // namespace SL
