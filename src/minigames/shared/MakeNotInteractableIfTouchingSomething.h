#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vector.h"

namespace SL {

/// Switches the tray on its object off, and dims it, while something lies over the place where it started.
class MakeNotInteractableIfTouchingSomething : public engine::Component {
public:
    enum class TweenType { scale, alpha };

    float tickTime = 0.2f;  ///< Seconds between two looks.
    engine::LayerMask layers;
    bool tween = true;
    TweenType tweenType = TweenType::alpha;
    float tweenTargetValue = 0.25f;  ///< The alpha, or the factor of scale, while it is covered.
    float tweenTime = 0.5f;

    bool touchingSomething = false;

    static void Describe(engine::Schema<MakeNotInteractableIfTouchingSomething>& schema);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Animate();

    engine::Vec2 m_position{0.0f};
    engine::Vec2 m_size{0.0f};
    engine::Vec3 m_startingScale{1.0f};
    float m_timer = 0.0f;
};

}  // namespace SL
