#pragma once

#include <span>

#include "minigames/carwash/SoapBubble.h"

/// A bubble that is switched off while it is not in use, and that the shower tells when it is wet.
class LavamaticBubbleSpawnedV2 final : public SL::SoapBubble {
public:
    float m_distanceToCheckCollision = 0.25f;

    static void Describe(engine::Schema<LavamaticBubbleSpawnedV2>& schema);

    /// Also hides it, far away.
    void ResetToInitialState() override;
    bool CheckRainCollisionByDistance(std::span<const engine::Ref<engine::Transform>> drops) const;
    bool OverlapBubbleWithRain() const { return IsTouchingWater(m_distanceToCheckCollision); }

private:
    void OnUpdate() override;
    void OnDisable() override { ResetToInitialState(); }
};
