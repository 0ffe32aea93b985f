#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

/// Leaves the colliders and renderers of its object out of the measured bounds.
class UpdaterOnDistanceIgnoreOcclusion : public engine::Component {};

/// Adds its position to the measured bounds.
class UpdaterOnDistanceOcclusionExtension : public engine::Component {};

namespace PW::Functions::BoundsUtility {

/// What the object and all below it cover, active or not, relative to its position, which is always inside.
engine::Bounds GenerateCustomBounds(const engine::Transform& transform);

}  // namespace PW::Functions::BoundsUtility
