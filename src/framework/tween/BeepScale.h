#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace SL {

/// The endless pulse that invites a child to touch a menu sign.
class BeepScale : public engine::Component {
public:
    bool animateOnStart = true;
    float leanTime = 1.0f;   ///< Seconds each way.
    float minScale = 0.75f;  ///< Absolute, not a factor of `startingScale`.
    engine::Vec3 startingScale{1.0f};
    engine::TweenHandle theTween;

    static void Describe(engine::Schema<BeepScale>& schema);

    /// Pulses from `startingScale`.
    void Tween();
    /// Pulses from the scale it has now.
    void TweenAfterPlacing();
    /// Leaves the object at the scale it has reached.
    void CancelTween();
    void SetStartingScale();

private:
    void OnStart() override;
};

}  // namespace SL
