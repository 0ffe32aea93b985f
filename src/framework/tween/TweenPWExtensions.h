#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace TweenPWExtensions {

/// A squash-and-stretch hop on the spot, `jumpForce` high and 4.05 animation units long.
/// Empty when the transform is being tweened already.
engine::TweenHandle DOJumpSequence(engine::Transform* transform, float animationUnit, float jumpForce,
                                   bool doOnlyScale = false);

engine::TweenHandle DOFade(engine::Renderer* renderer, float targetAlpha, float duration);

}  // namespace TweenPWExtensions
