#pragma once

#include "engine/core/Transform.h"

namespace PW::Functions::ComponentUtility {

/// The first T on the member's object, else on its active descendants, else on its ancestors.
template <class T>
T* GetComponentInAll(const engine::SceneMember& member) {
    T* below = member.GetInChildren<T>();
    return below ? below : member.GetInParents<T>();
}

/// The direction in the plane from the target to the transform.
inline engine::Vec3 GetLookAt2DRightVector(const engine::Transform& transform, engine::Vec2 target) {
    return {engine::Normalized(transform.Position2D() - target), 0.0f};
}
inline engine::Vec3 GetLookAt2DRightVector(const engine::Transform& transform, const engine::Transform& target) {
    return GetLookAt2DRightVector(transform, target.Position2D());
}

}  // namespace PW::Functions::ComponentUtility
