/*
 * Two presets for endless tweens, one swinging to and fro, one starting over.
 */
#pragma once

#include "engine/tween/TweenHandle.h"

/// Each makes a tween endless, and returns it.
namespace PW::Constants::TweenPresets {

inline engine::TweenHandle TweenInOutSineLoopingYoyoParams(const engine::TweenHandle& tween) {
    return tween.SetLoops(engine::kForever, engine::Loop::Yoyo).SetEase(engine::Ease::InOutSine);
}

// Linear easing keeps the speed even across the restart, so a turn from 0 to 360 degrees shows no
// seam.
inline engine::TweenHandle TweenConstantLoopingResetParams(const engine::TweenHandle& tween) {
    return tween.SetLoops(engine::kForever, engine::Loop::Restart).SetEase(engine::Ease::Linear);
}

}  // namespace PW::Constants::TweenPresets
