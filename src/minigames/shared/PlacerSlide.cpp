/*
 * Animates one screen coordinate of a placed object through a value tween, whose handle goes back
 * to the caller.
 */
#include "minigames/shared/PlacerSlide.h"

#include "engine/tween/Tweens.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;

namespace SL {

TweenHandle SlidePlacer(PlaceObjectInScreenSpace* placer, Axis axis, float from, float to, float seconds, float delay) {
    // Only the chosen axis is written, so the other keeps its position.
    const auto place = [placer, axis](float percent) {
        axis == Axis::Vertical ? placer->SetYPosition(percent) : placer->SetXPosition(percent);
    };
    return Tweens::Value(placer, from, to, seconds, place).SetEase(Ease::InOutSine).SetDelay(delay);
}

}  // namespace SL
