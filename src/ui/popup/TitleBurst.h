#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}  // namespace engine

/// A sequence in which the rays behind a popup's title swell from almost nothing and settle.
engine::TweenHandle SwellTitleBurst(engine::Transform& burst);

/// When the star with that index sets off, in seconds after the burst was asked for.
inline float TitleStarDelay(int index) {
    return 0.25f + 0.2f * static_cast<float>(index);
}
