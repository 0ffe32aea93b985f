#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/// Sets each child breathing for ever at its own random pace, then removes itself.
class TweenChildrenScale : public engine::Component {
public:
    /// The drawn scale is a difference from the child's own, not the target itself.
    bool substractToCurrentScale = true;
    bool randomizeSubstractOrSum = false;
    engine::Vec2 minMaxScale{0.0f};
    engine::Vec2 minMaxTweenTime{0.0f};
    engine::Vec2 minMaxDelay{0.0f};

    static void Describe(engine::Schema<TweenChildrenScale>& schema);

private:
    void OnStart() override;
    float PickTarget(float currentScale) const;
};
