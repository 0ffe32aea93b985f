#pragma once

#include "engine/core/Transform.h"

namespace PW::Functions::TransformUtility {

/// Turns the transform so that its negative x side faces the target.
engine::Transform& LookAt2D(engine::Transform& transform, engine::Vec2 target);
engine::Transform& LookAt2D(engine::Transform& transform, const engine::Transform& target);

/// Depth first, starting with `parent` itself.
engine::Transform* FindTransform(engine::Transform* parent, std::string_view name);

}  // namespace PW::Functions::TransformUtility

namespace PW::TransformUtils {

enum class Comparison { IgnoreCase, CaseSensitive };

/// The first direct child of that name.
engine::Transform* GetChild(const engine::Transform* transform, std::string_view name,
                            Comparison comparaison = Comparison::IgnoreCase);

}  // namespace PW::TransformUtils
