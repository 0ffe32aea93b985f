#pragma once

#include <optional>

#include "engine/tween/TweenHandle.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace TweenPWExtensions {

/// A squash and stretch about `restScale`, 4.05 animation units long, with a hop on the spot if a height is given.
engine::TweenHandle SquashSequence(engine::Transform& transform, engine::Vec3 restScale, float animationUnit,
                                   std::optional<float> hopHeight);

/// That squash about the present scale. Empty when the transform is being tweened already.
engine::TweenHandle DOJumpSequence(engine::Transform* transform, float animationUnit, float jumpForce,
                                   bool doOnlyScale = false);

engine::TweenHandle DOFade(engine::Renderer* renderer, float targetAlpha, float duration);

}  // namespace TweenPWExtensions
