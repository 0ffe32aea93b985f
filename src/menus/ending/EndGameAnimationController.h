#pragma once

#include "engine/core/Component.h"

namespace SL {

/// The cut-scene at the end of a trip.
class EndGameAnimationController : public engine::Component {
public:
    bool isInEnding = false;
    /// The camera's size and position while it plays.
    float screenZoom = 20.0f;
    engine::Ref<engine::Transform> screenPosTransform;
};

}  // namespace SL
