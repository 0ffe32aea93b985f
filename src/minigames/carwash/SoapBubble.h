#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vector.h"

namespace engine {
class SpriteRenderer;
}

namespace SL {

class WashRoller;

/// One pooled bubble of a roller's foam. Once it is wet it lingers a moment, then shrinks, sinks and is gone.
class SoapBubble : public engine::Component {
public:
    engine::LayerMask showerColliderMask;  ///< The layers of the water.
    engine::Vec2 randomMinMaxTimeToClean{1.0f, 3.0f};
    float reduceBubbleSpeed = 0.5f;  ///< Scale lost per second.
    float goDownDeltaVel = 1.0f;     ///< Units per second.
    float timeToDisappear = 0.2f;    ///< Seconds before it starts to shrink.

    static void Describe(engine::Schema<SoapBubble>& schema);

    void SetRollCleaner(WashRoller& owner);
    void Show(bool isShown);
    /// Has it go without water.
    void AutoClean() { m_autoClean = true; }
    bool Cleaning() const { return m_cleaning; }
    /// Either way, its time starts afresh.
    void SetCleaning(bool isCleaning);
    void Shrink(float seconds);

    /// Dry, and at its full size.
    virtual void ResetToInitialState();

protected:
    void OnWake() override;
    void DrawCleaningTime();
    bool IsTouchingWater(float reach) const;
    /// Counts the time of a wet bubble. True once it has gone.
    bool Dissolve();

    bool m_autoClean = false;

private:
    engine::Ref<WashRoller> m_rollCleaner;
    engine::Ref<engine::SpriteRenderer> m_image;
    engine::Vec3 m_initialScale{1.0f};
    float m_maxTime = 0.0f;
    float m_wetTime = 0.0f;
    bool m_cleaning = false;
    bool m_isShrinking = false;
};

}  // namespace SL
