#pragma once

#include "engine/tween/TweenHandle.h"

class PlaceObjectInScreenSpace;

namespace SL {

enum class Axis { Horizontal, Vertical };

/// Slides a placed object between two percentages of the view, easing in and out. Empty without a placer.
engine::TweenHandle SlidePlacer(PlaceObjectInScreenSpace* placer, Axis axis, float from, float to, float seconds,
                                float delay = 0.0f);

}  // namespace SL
